#pragma once
// AppOpenAdsManager: the app-open ad, over the engine's ads provider. One
// instance for the process, made by the first Instance() and kept across
// scene changes; when Instance() makes it, it subscribes to the provider's
// application-state notices. It holds at most one loaded ad.
//
// Two moments show an ad: the home screen's first start (the home screen
// asks, without the gap rule) and every return to the foreground (asked here,
// with the gap rule), on whatever screen is open.
//
// AppOpen_LoadAds(loadCb) starts one load of AdsData's app-open unit and
// returns at once. A filled ad is stored with its UTC load time ("Load app
// open ad at ..." is logged) and `loadCb`, when given, runs once; a failed
// load logs "Failed to load the ad. (reason: <error>)", keeps what was stored
// and never runs `loadCb`. Nothing is retried.
//
// AppOpen_ShowAdIfAvailable(checkGaps) shows the stored ad only when, in
// this order: no app-open ad is on screen, the stored games-played count
// ("number_time_play_game") is at least NTPGCSOADS, an ad is stored and
// younger than kAdLifetimeHours, with `checkGaps` at least TBNAAAOA seconds
// have passed since each of AdsManager's three stamps and
// `lastTimeShowAppOpenAd`, and fewer than NTSAOD app-open ads were shown in
// this run. A show is counted at once; one that fails to appear still counts.
// A closed ad stamps `lastTimeShowAppOpenAd` and loads the next one.
//
// The handlers run where the provider delivers its events: the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Singleton.h"
#include "engine/core/Subscription.h"
#include "engine/services/AdsProvider.h"
#include "engine/time/WallClock.h"

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
  ENGINE_COMPONENT(AppOpenAdsManager)

 public:
  static constexpr int kAdLifetimeHours = 4;
  static constexpr std::string_view kLoadFailedLog = "Failed to load the ad. (reason: {0})";
  static constexpr std::string_view kPresentFailedLog = "Failed to present the ad (reason: {0})";
  static constexpr std::string_view kClosedLog = "Closed app open ad";

  // The unit id the stored ad was loaded for, or none.
  std::optional<std::string> loadedAd;
  bool isShowingAd = false;
  engine::DateTime loadTime{};
  int adLifetimeHours = kAdLifetimeHours;
  int shownCount = 0;  // app-open ads shown in this run; never reset
  // The engine's real-time clock when the last app-open ad closed; the result
  // panel also sets it when it opens.
  float lastTimeShowAppOpenAd = -1000000;
  bool isInit = false;

  void AppOpen_LoadAds(std::function<void()> loadCb = {});
  bool AppOpen_IsAdAvailable(bool checkGaps) const;
  void AppOpen_ShowAdIfAvailable(bool checkGaps);
  void OnInit() { isInit = true; }

  bool hasLoadedAd() const { return loadedAd.has_value(); }

  void OnDestroy() override;

 protected:
  void OnInstanceCreated() override;

 private:
  void HandleAppStateChanged(engine::AppState state);
  void HandleAppOpenClosed();
  void HandleAppOpenFailedToPresent(const std::string& error);
  void HandleAppOpenPresented();
  float SmallestGapSeconds() const;

  engine::Subscription appStateListener_;
};
