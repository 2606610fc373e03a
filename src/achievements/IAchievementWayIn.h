#pragma once
// IAchievementWayIn: a screen that can take the player to where an
// achievement is earned: the free-play song list or the story week
// selection. A row's tap asks the active scene controller for it; the mode
// select screen is such a screen.
class IAchievementWayIn {
 public:
  virtual ~IAchievementWayIn() = default;
  // Opens free play (a stored search, if any, is already written).
  virtual void OpenFreePlay() = 0;
  // Opens the story week selection (the current week is already set).
  virtual void OpenStoryWeeks() = 0;
};
