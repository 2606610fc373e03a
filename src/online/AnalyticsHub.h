#pragma once
// AnalyticsHub: the one holder of the game's analytics trackers, made the
// first time it is used and kept for the process. Callers take a tracker
// from it at each call and keep no reference of their own. The trackers hold
// no state and reach the current world's analytics service per call, so one
// hub serves every world.
#include "online/ChallengeEventTracker.h"
#include "online/GameProgressTracker.h"
#include "online/NavigationMenuTracker.h"

class AnalyticsHub {
 public:
  static AnalyticsHub& Instance();

  IGameProgressTracker& GameProgress() { return gameProgress_; }
  NavigationMenuTracker& NavigationMenu() { return navigationMenu_; }
  IChallengeEvent& Challenge() { return challenge_; }

 private:
  AnalyticsHub() = default;

  GameProgressTracker gameProgress_;
  NavigationMenuTracker navigationMenu_;
  ChallengeEventTracker challenge_;
};
