#pragma once
// The current values of an animator's parameters, by parameter index.
//
// A trigger is a flag that stays set until a transition whose conditions
// name it is taken (that consumes it) or it is reset.
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorParameterValues {
 public:
  // Every parameter takes its default (an empty list without a controller).
  void Reset(const AnimatorController* controller);

  size_t size() const { return values_.size(); }
  float GetFloat(int index) const { return values_[index].f; }
  int GetInt(int index) const { return values_[index].i; }
  bool GetFlag(int index) const { return values_[index].b; }  // bools and triggers
  void SetFloat(int index, float v) { values_[index].f = v; }
  void SetInt(int index, int v) { values_[index].i = v; }
  void SetFlag(int index, bool v) { values_[index].b = v; }

  bool Holds(const AnimatorCondition& condition) const;
  // All conditions hold (true for none).
  bool HoldAll(const std::vector<AnimatorCondition>& conditions) const;
  // Clears the triggers that a taken transition's conditions name.
  void ConsumeTriggers(const AnimatorTransition& transition);

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  std::vector<Value> values_;
};

}  // namespace engine
