#pragma once
// SkipstoneLevelConfig: the fixed tuning of the Skipstone mode. The values
// are the code's own: no remote value or preference replaces them.
// Distances are world units, times seconds of song time.
#include <array>
#include <vector>

#include "modes/skipstone/DNBChangeLaneConfig.h"
#include "modes/skipstone/GameColor.h"
#include "save/SettingController.h"

namespace Skipstone {

class SkipstoneLevelConfig {
 public:
  SkipstoneLevelConfig() = delete;

  // The ball's forward speed before the chart's offset and the speed factors.
  static constexpr float baseSpeed = 15;
  // Landing distance limits: a perfect look below perfectDistance; the
  // ratings up to (and at) each limit.
  static constexpr float perfectDistance = 0.6f;
  static constexpr float goodDistance = 0.8f;
  static constexpr float coolDistance = 1.2f;
  // A note closer than this to the previous platform gets none.
  static constexpr float minNoteGap = 0.15f;
  // A platform may move only with this much time after and before it.
  static constexpr float movingMinGapAfter = 0.5f;
  static constexpr float movingMinGapBefore = 0.5f;
  // Percentage points: the moving chance after a moving platform, and its
  // growth after each refusal.
  static constexpr int movingChanceStep = 30;
  // The steering factor while the player has set none (the settings' own).
  static constexpr float defaultPlayerSensitivity = SettingController::kDefaultPlayerSensitivity;
  // Added to a platform's note time when its depth is worked out.
  static constexpr float platformTimeOffset = 0.2f;
  static constexpr float platformTimeOffsetAlt = 0.3f;
  // Holds of at least two steps are cut into pieces one step apart; longer
  // than two steps, they are sung as long notes.
  static constexpr float holdStep = 0.2f;
  static constexpr float laneChange1Time = 0.1f;
  static constexpr float laneChange2Time = 0.15f;
  static constexpr float laneChange3Time = 0.6f;
  static constexpr float laneChange4Time = 0.8f;

  // The lane-change timing by player experience (one range, 0 to 9999999).
  static const std::vector<DNBChangeLaneConfig>& laneChangeConfigs();
  // The colour themes, all opaque.
  static constexpr std::array<GameColor, 4> themeColors{
      GameColor{0.12941177f, 0.43529412f, 0.41568628f, 1}, GameColor{0.3647059f, 0.13725491f, 0.87058824f, 1},
      GameColor{0.015686275f, 0.2509804f, 1, 1}, GameColor{0.7019608f, 0.15294118f, 0.22352941f, 1}};

  static constexpr float GetPlatformTimeOffset(bool alternate) {
    return alternate ? platformTimeOffsetAlt : platformTimeOffset;
  }
};

}  // namespace Skipstone
