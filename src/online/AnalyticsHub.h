#pragma once
// AnalyticsHub: the one holder of the game's analytics trackers, made the
// first time it is used and kept for the process. Callers take a tracker
// from it at each call and keep no reference of their own. The trackers hold
// no state and reach the current world's analytics service per call, so one
// hub serves every world.
#include "online/ChallengeEventTracker.h"
#include "online/GameProgressTracker.h"
#include "online/NavigationMenuTracker.h"
#include "online/analytics/BannerClickTracker.h"
#include "online/analytics/FreePlayTracker.h"

class AnalyticsHub {
 public:
  static AnalyticsHub& Instance();

  IGameProgressTracker& GameProgress() { return gameProgress_; }
  IBannerClickTracker& BannerClick() { return bannerClick_; }
  IChallengeEvent& ChallengeEvent() { return challengeEvent_; }
  // The challenge mode's callers were written against this shorter name.
  IChallengeEvent& Challenge() { return challengeEvent_; }
  IFreePlayTracker& FreePlay() { return freePlay_; }
  INavigationMenuTracker& NavigationMenu() { return navigationMenu_; }

 private:
  AnalyticsHub() = default;

  // Made in this order with the hub and never replaced.
  GameProgressTracker gameProgress_;
  BannerClickTracker bannerClick_;
  ChallengeEventTracker challengeEvent_;
  FreePlayTracker freePlay_;
  NavigationMenuTracker navigationMenu_;
};
