#pragma once
// AchievementProgress: how far an achievement or filter is towards its goal,
// current against target, fixed when made. A target of 0 means there is no
// progress to show.
#include <cstdint>

class AchievementProgress {
 public:
  AchievementProgress(int32_t current, int32_t target) : current_(current), target_(target) {}
  static AchievementProgress Empty() { return {0, 0}; }

  int32_t Current() const { return current_; }
  int32_t Target() const { return target_; }

 private:
  int32_t current_;
  int32_t target_;
};
