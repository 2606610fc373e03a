#pragma once
// Ease curves for tweens, evaluated with tweeny's easing functions.
//
// The default ease of every tween is OutQuad (kDefaultEase): quick at the
// start, settling into the end value. Sequences always run their own
// timeline linearly; the eases of the tweens inside them still apply.
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a linear fraction t in 0..1. Exactly 0 at t = 0 and
// exactly 1 at t = 1, so a tween lands on its end value; in between, back and
// elastic curves leave 0..1 on purpose.
float EaseValue(Ease ease, float t);

// "OutQuad", "InOutSine" ... ; ParseEase accepts those names (any case) and
// gives `fallback` for anything else.
std::string_view EaseName(Ease ease);
Ease ParseEase(std::string_view name, Ease fallback = kDefaultEase);

}  // namespace engine
