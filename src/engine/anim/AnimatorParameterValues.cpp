/*
 * Holds one typed value per controller parameter and tests transition conditions against them.
 * Reset fills the list in the controller's order, so an index in a condition addresses the same
 * parameter here. A transition is tested with HoldAll first, and ConsumeTriggers then clears its
 * triggers once it is taken.
 */
#include "engine/anim/AnimatorParameterValues.h"

namespace engine {

void AnimatorParameterValues::Reset(const AnimatorController* controller) {
  values_.clear();
  if (!controller) return;
  for (const AnimatorParameter& p : controller->parameters())
    values_.push_back(Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// A condition that names no parameter, or whose mode does not suit the parameter's type, is false
// and so blocks its whole transition.
bool AnimatorParameterValues::Holds(const AnimatorCondition& c) const {
  if (c.parameter < 0 || c.parameter >= int(values_.size())) return false;
  const Value& v = values_[c.parameter];
  switch (v.type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      if (c.mode == AnimatorConditionMode::If) return v.b;
      if (c.mode == AnimatorConditionMode::IfNot) return !v.b;
      return false;
    case AnimatorParameterType::Int: {
      // Int thresholds compare as whole numbers, as content writes them.
      int threshold = static_cast<int>(c.threshold);
      // The cast drops the fraction: a threshold of 2.7 becomes 2, so Greater holds from 3 and
      // Equals holds at 2.
      switch (c.mode) {
        case AnimatorConditionMode::Greater: return v.i > threshold;
        case AnimatorConditionMode::Less: return v.i < threshold;
        case AnimatorConditionMode::Equals: return v.i == threshold;
        case AnimatorConditionMode::NotEquals: return v.i != threshold;
        default: return false;
      }
    }
    case AnimatorParameterType::Float:
      switch (c.mode) {
        case AnimatorConditionMode::Greater: return v.f > c.threshold;
        case AnimatorConditionMode::Less: return v.f < c.threshold;
        case AnimatorConditionMode::Equals: return v.f == c.threshold;
        case AnimatorConditionMode::NotEquals: return v.f != c.threshold;
        default: return false;
      }
  }
  return false;
}

bool AnimatorParameterValues::HoldAll(const std::vector<AnimatorCondition>& conditions) const {
  for (const AnimatorCondition& c : conditions)
    if (!Holds(c)) return false;
  return true;
}

// Only triggers are cleared; a Bool named by the same transition keeps its value and can satisfy
// later conditions.
void AnimatorParameterValues::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions)
    if (c.parameter >= 0 && c.parameter < int(values_.size()) && values_[c.parameter].type == AnimatorParameterType::Trigger)
      values_[c.parameter].b = false;
}

}  // namespace engine
