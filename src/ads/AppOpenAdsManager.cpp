/*
 * Keeps an app-open ad on hand and shows it when the app comes to the foreground, provided the
 * play count, the ad's age, the gaps to other ads and the show limit allow it. A load installs the
 * listener that drives the rest: loaded stores the unit id and time, shown marks the ad as on
 * screen, and a close or a failed show drops it and loads the next. The gap check also reads the
 * stamps of AdsManager, so the two managers' ads keep their distance.
 */
#include "ads/AppOpenAdsManager.h"

#include <algorithm>
#include <utility>

#include "ads/AdsData.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/services/Ads.h"
#include "engine/time/Time.h"
#include "save/PlayerDataPrefs.h"

namespace {

// The log texts carry one "{0}" for the provider's error message.
std::string WithReason(std::string_view pattern, const std::string& reason) {
  // Replaces the first marker only: "Failed: {0}" with "timeout" gives "Failed: timeout". The
  // pattern must contain the marker, because replace throws when find returns npos.
  std::string text(pattern);
  const size_t at = text.find("{0}");
  return text.replace(at, 3, reason);
}

constexpr double kSecondsPerHour = 3600;

}  // namespace

void AppOpenAdsManager::OnInstanceCreated() {
  engine::Ref<AppOpenAdsManager> self(this);
  // The subscription is kept in a member so that OnDestroy can release it; the Ref covers a state
  // change that arrives after the manager has gone.
  appStateListener_ = engine::Ads::Get().AddAppStateListener([self](engine::AppState state) {
    if (AppOpenAdsManager* manager = self.get()) manager->HandleAppStateChanged(state);
  });
}

void AppOpenAdsManager::OnDestroy() {
  appStateListener_.reset();
}

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> loadCb) {
  std::shared_ptr<AdsData> data = AdsData::Load();
  // loadCb is dropped here, as it is when the load fails: it reports success only.
  if (!data) {
    engine::Log::Warning("AppOpenAdsManager: no ads data; the app-open ad is not loaded");
    return;
  }
  const std::string unitId = data->appOpenUnitId;
  engine::Ref<AppOpenAdsManager> self(this);
  engine::AdListener listener;
  listener.loaded = [self, unitId, loadCb = std::move(loadCb)] {
    AppOpenAdsManager* manager = self.get();
    if (!manager) return;
    manager->loadedAd = unitId;
    manager->loadTime = engine::WallClock::UtcNow();
    engine::Log::Info("Load app open ad at " + engine::FormatInvariantMinute(engine::WallClock::LocalNow()));
    if (loadCb) loadCb();
  };
  listener.failedToLoad = [](const std::string& error) { engine::Log::Info(WithReason(kLoadFailedLog, error)); };
  listener.closed = [self] {
    if (AppOpenAdsManager* manager = self.get()) manager->HandleAppOpenClosed();
  };
  listener.failedToShow = [self](const std::string& error) {
    if (AppOpenAdsManager* manager = self.get()) manager->HandleAppOpenFailedToPresent(error);
  };
  listener.shown = [self] {
    if (AppOpenAdsManager* manager = self.get()) manager->HandleAppOpenPresented();
  };
  listener.paid = [](const std::string& currency, int64_t value) {
    engine::Log::Info("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
  };
  // The unit is portrait-only by its configuration; the provider takes no
  // orientation of its own.
  engine::Ads::Get().Load(engine::AdUnit{engine::AdKind::AppOpen, unitId}, std::move(listener));
}

float AppOpenAdsManager::SmallestGapSeconds() const {
  const float now = engine::Time::realtimeSinceStartup();
  // Without an ads manager its stamps keep their starting values.
  float fullVideo = -1000000, fullVideo2 = 0, reward = 0;
  if (const AdsManager* ads = AdsManager::ins.get()) {
    fullVideo = ads->LastTimeShowAdsFullVideo();
    fullVideo2 = ads->LastTimeShowAdsFullVideo2();
    reward = ads->lastTimeShowAdsReward;
  }
  // The most recent ad decides. At 100 seconds, with stamps -1000000, 0, 90 and 40, the gaps are
  // 1000100, 100, 10 and 60, and the result is 10.
  return std::min({now - fullVideo, now - fullVideo2, now - lastTimeShowAppOpenAd, now - reward});
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkGaps) const {
  // The provider keeps one ad per unit and a new load discards it, so the
  // stored ad counts only while the provider still holds it ready.
  if (!loadedAd || !engine::Ads::Get().IsReady(engine::AdKind::AppOpen, *loadedAd)) return false;
  const double ageHours =
      double(engine::WallClock::UtcNow().ToUnixSeconds() - loadTime.ToUnixSeconds()) / kSecondsPerHour;
  // The limit itself is too old: with a lifetime of 4 hours, 14400 seconds gives exactly 4 and is
  // refused.
  if (!(ageHours < adLifetimeHours)) return false;
  if (!checkGaps) return true;
  return SmallestGapSeconds() >= float(GameConstants::TBNAAAOA);
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkGaps) {
  if (isShowingAd) return;
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::NTPGCSOADS) return;
  // Must precede Show, since it also guarantees that loadedAd holds a value to dereference.
  if (!AppOpen_IsAdAvailable(checkGaps)) return;
  if (shownCount >= GameConstants::NTSAOD) return;
  engine::Ads::Get().Show(engine::AdKind::AppOpen, *loadedAd);
  // Counts requests to show, so an ad that then fails to appear uses up one of the allowed shows.
  ++shownCount;
}

void AppOpenAdsManager::HandleAppOpenClosed() {
  engine::Log::Info(std::string(kClosedLog));
  loadedAd.reset();
  isShowingAd = false;
  // The gap counts from the close, so a long look at the ad does not shorten it.
  lastTimeShowAppOpenAd = engine::Time::realtimeSinceStartup();
  AppOpen_LoadAds();
}

void AppOpenAdsManager::HandleAppOpenFailedToPresent(const std::string& error) {
  engine::Log::Info(WithReason(kPresentFailedLog, error));
  // isShowingAd needs no reset, as only the presented event sets it, and no time is stamped
  // because nothing was seen.
  loadedAd.reset();
  AppOpen_LoadAds();
}

void AppOpenAdsManager::HandleAppOpenPresented() {
  engine::Log::Info("Displayed app open ad");
  isShowingAd = true;
}

void AppOpenAdsManager::HandleAppStateChanged(engine::AppState state) {
  engine::Log::Info(std::string("App State is ") + engine::AppStateName(state));
  // The gap check matters here: closing another full-screen ad can itself bring the app to the
  // foreground, and the recent stamp then holds this ad back.
  if (state == engine::AppState::Foreground) AppOpen_ShowAdIfAvailable(true);
}
