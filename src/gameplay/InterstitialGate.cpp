/*
 * Forwards an ending step, with a warning text naming the caller, to the ads manager, and requests
 * the banner only when a manager exists.
 */
#include "gameplay/InterstitialGate.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"

void InterstitialGate::Then(std::string_view who, std::function<void()> step) {
  AdsManager::ThenAfterInterstitial(true, std::move(step),
                                    std::string(who) + ": no AdsManager; going on without an interstitial");
}

void InterstitialGate::ShowBanner() {
  if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}
