#pragma once
// GameplayModifiers: the pre-game boosts switched on for one song, as
// factors for health and note speed and the ghost-tap rule. The flags live
// for the process, are cleared whenever a game ends or is left (ClearAll),
// and reset with every world.
//
// Factors are tunables no remote key overwrites: health BOOST_HEALTH_FACTOR
// (2), speed-down BOOST_SPEED (0.8), speed-up BOOST_SPEED_FACTOR (2).
class GameplayModifiers {
 public:
  GameplayModifiers() = delete;

  static inline bool isHealthBoost = false;
  static inline bool isSpeedDown = false;
  static inline bool isSpeedUp = false;
  static inline bool isGhostTap = false;      // a press that hits no note costs nothing
  static inline bool isLuckyStarBoost = false;

  static float GetHealthFactor();
  // (speed-down ? 0.8 : 1) x (speed-up ? 2 : 1).
  static float GetSpeedFactor();
  static void ClearAll();
};
