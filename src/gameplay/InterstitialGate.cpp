#include "gameplay/InterstitialGate.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/log/Log.h"

void InterstitialGate::Then(std::string_view who, std::function<void()> step) {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    engine::Log::Warning(std::string(who) + ": no AdsManager; going on without an interstitial");
    if (step) step();
    return;
  }
  ads->ShowAdsAndLoading(
      true,
      [step](bool shown) {
        if (!shown && step) step();
      },
      [step] {
        if (step) step();
      });
}

void InterstitialGate::ShowBanner() {
  if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}
