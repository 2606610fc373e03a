#pragma once
// SceneObjectAnimation: spins its object by angles written in a text that
// stage content passes through bound events, "x,y,z:seconds:loops" (a point
// as the decimal sign), e.g. "0,0,360:0.5:6" turns six full turns, half a
// second each. Each call first stops, where they stand, the turns this
// object is running, then plays one rotation in a sequence of that many
// loops (the beyond-360 mode, so 360 turns all the way round) and fires
// `logicTrigger` each time a loop's rotation completes.
//
// A text that does not read (fewer than three parts or angles, or a number
// that is not one) is stage data in error: one warning per object, and the
// object keeps what it is doing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class LogicTrigger;

class SceneObjectAnimation : public engine::Component {
  ENGINE_COMPONENT(SceneObjectAnimation)

 public:
  engine::Ref<LogicTrigger> logicTrigger;

  // To the world angles of the text.
  void RotateObject(const std::string& text);
  // By the angles of the text, from the object's current angles.
  void RotateObjectByValue(const std::string& text);
  void SetLogicTrigger(LogicTrigger* trigger);

  void RemapReferences(const engine::CloneMap& map) override;

  struct Rotation {
    engine::Vec3 angles;
    float seconds = 0;
    int loops = 1;
  };
  static std::optional<Rotation> ReadRotation(std::string_view text);

 private:
  enum class Target { World, ByValue };
  void Rotate(const std::string& text, Target target);
  bool warnedText_ = false;
};
