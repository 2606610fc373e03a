#include "ads/AppOpenAdsManager.h"

#include <utility>

#include "app/GameConstants.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/services/Ads.h"
#include "save/PlayerDataPrefs.h"

namespace {

// The log texts carry one "{0}" for the provider's error message.
std::string WithReason(std::string_view pattern, const std::string& reason) {
  std::string text(pattern);
  const size_t at = text.find("{0}");
  return text.replace(at, 3, reason);
}

constexpr int64_t kSecondsPerHour = 3600;

}  // namespace

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> loadCb) {
  engine::Ref<AppOpenAdsManager> self(this);
  engine::AdListener listener;
  listener.loaded = [self, loadCb = std::move(loadCb)] {
    AppOpenAdsManager* manager = self.get();
    if (!manager) return;
    manager->OnAdLoaded();
    if (loadCb) loadCb();
  };
  listener.failedToLoad = [](const std::string& error) { engine::Log::Info(WithReason(kLoadFailedLog, error)); };
  listener.shown = [self] {
    if (!self) return;
    engine::Log::Info("Displayed app open ad");
    self->isShowingAd = true;
  };
  listener.closed = [self] {
    if (AppOpenAdsManager* manager = self.get()) manager->OnAdClosed();
  };
  listener.failedToShow = [self](const std::string& error) {
    if (AppOpenAdsManager* manager = self.get()) manager->OnAdFailedToPresent(error);
  };
  // The unit is portrait-only by its configuration; the provider takes no
  // orientation of its own.
  engine::Ads::Get().Load(engine::AdUnit{engine::AdKind::AppOpen, std::string(kAppOpenUnitId)}, std::move(listener));
}

void AppOpenAdsManager::OnAdLoaded() {
  hasLoadedAd_ = true;
  loadTime_ = engine::WallClock::UtcNow();
  engine::Log::Info("Load app open ad at " + engine::FormatInvariantMinute(engine::WallClock::LocalNow()));
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkGaps) const {
  (void)checkGaps;
  // The provider keeps one ad per unit and a new load discards it, so the
  // stored ad counts only while the provider still holds it ready.
  if (!hasLoadedAd_ || !engine::Ads::Get().IsReady(engine::AdKind::AppOpen, kAppOpenUnitId)) return false;
  const int64_t age = engine::WallClock::UtcNow().ToUnixSeconds() - loadTime_.ToUnixSeconds();
  return age < kAdLifetimeHours * kSecondsPerHour;
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkGaps) {
  if (isShowingAd) return;
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::NTPGCSOADS) return;
  if (!AppOpen_IsAdAvailable(checkGaps)) return;
  if (shownCount >= GameConstants::NTSAOD) return;
  ++shownCount;
  engine::Ads::Get().Show(engine::AdKind::AppOpen, kAppOpenUnitId);
}

void AppOpenAdsManager::OnAdClosed() {
  engine::Log::Info("Closed app open ad");
  hasLoadedAd_ = false;
  isShowingAd = false;
}

void AppOpenAdsManager::OnAdFailedToPresent(const std::string& error) {
  engine::Log::Info(WithReason(kPresentFailedLog, error));
  hasLoadedAd_ = false;
}
