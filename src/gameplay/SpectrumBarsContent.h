#pragma once
// SpectrumBarsContent: the spectrum bars piece a stage holds: one row of
// GameSpectrumAnalyser::kBands bars under an object with SpectrumEffects,
// left to right from the lowest band, drawn in the lanes' colours behind the
// cast. Each bar grows upward from its foot: its quad sits half a unit above
// the bar object, whose vertical scale the bars' component drives.
#include <string>

#include "engine/core/Transform.h"

class SpectrumEffects;

namespace SpectrumBarsContent {

inline constexpr float kBarWidth = 0.35f;
inline constexpr float kBarHeight = 20.0f;  // band value to bar height
inline constexpr float kBarSpacing = 0.5f;
inline constexpr float kRowY = -4.6f;
inline constexpr int kSortingOrder = -10;

// The row of bars under `parent` (the stage), named `name`.
SpectrumEffects* Build(const std::string& name, engine::Transform* parent);

}  // namespace SpectrumBarsContent
