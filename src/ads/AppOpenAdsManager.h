#pragma once
// AppOpenAdsManager: the app-open ad, over the engine's ads provider. One
// instance for the process, made by the first Instance() and kept across
// scene changes. It holds at most one loaded ad.
//
// AppOpen_LoadAds(loadCb) starts one load (portrait) and returns at once.
// When the ad fills it is stored with its load time ("Load app open ad at
// ..." is logged) and `loadCb`, when given, runs once; a failed load logs
// "Failed to load the ad. (reason: <error>)", keeps what was stored and
// never runs `loadCb`. Nothing is retried. Callbacks arrive on the main
// thread.
//
// AppOpen_ShowAdIfAvailable(checkGaps) shows the stored ad only when, in
// this order: no app-open ad is showing, the stored play count
// ("number_time_play_game") is at least GameConstants::NTPGCSOADS, an ad is
// stored (and the provider still holds it) and younger than
// kAdLifetimeHours (UTC), and fewer than
// GameConstants::NTSAOD app-open ads were shown in this launch. A show is
// counted at once, before the provider reports anything; an ad that then
// fails to appear still counts. `isShowingAd` is set when the ad has
// appeared and cleared when it closes; a closed or failed ad leaves the slot
// empty.
//
// Not built yet: the gap rule against the other ad kinds' last show times
// (`checkGaps` is accepted and not read) and the show on a return to the
// foreground.
#include <functional>
#include <string>
#include <string_view>

#include "app/Singleton.h"
#include "engine/time/WallClock.h"

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
  ENGINE_COMPONENT(AppOpenAdsManager)

 public:
  static constexpr std::string_view kAppOpenUnitId = "app_open";
  static constexpr int kAdLifetimeHours = 4;
  static constexpr std::string_view kLoadFailedLog = "Failed to load the ad. (reason: {0})";
  static constexpr std::string_view kPresentFailedLog = "Failed to present the ad (reason: {0})";

  bool isShowingAd = false;
  int shownCount = 0;  // app-open ads shown in this launch; never reset
  // Engine real time from which the app-open ad's cooldown counts; the
  // result panel sets it to now.
  float lastTimeShowAppOpenAd = 0;

  void AppOpen_LoadAds(std::function<void()> loadCb = {});
  // Whether the stored ad may be shown now: one is stored and still fresh.
  bool AppOpen_IsAdAvailable(bool checkGaps) const;
  void AppOpen_ShowAdIfAvailable(bool checkGaps);

  bool hasLoadedAd() const { return hasLoadedAd_; }

 private:
  void OnAdLoaded();
  void OnAdClosed();
  void OnAdFailedToPresent(const std::string& error);

  bool hasLoadedAd_ = false;
  engine::DateTime loadTime_{};
};
