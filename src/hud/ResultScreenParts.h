#pragma once
// ResultScreenParts: the look the result scenes share ("GameResult",
// "TwoJiverGameResult", "ChallengeGameResult"): their panel colour, their
// action buttons, and a click action that calls a component's handler while
// the component is still there.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ResultScreenParts {

inline constexpr engine::Color kPanelColor{0.05f, 0.04f, 0.1f, 0.85f};

// A 220 × 64 captioned button at `at` under `parent` that runs `action`.
engine::GameObject* ActionButton(const std::string& name, engine::Transform* parent, engine::Vec2 at,
                                 const std::string& caption, std::function<void()> action);

// Calls `method` on `target` while it is still there.
template <class Target>
auto On(Target* target, void (Target::*method)()) {
  return [ref = engine::Ref<Target>(target), method] {
    if (Target* live = ref.get()) (live->*method)();
  };
}

}  // namespace ResultScreenParts
