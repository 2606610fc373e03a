#pragma once
// InterstitialGate: runs a step of the game's ending after the interstitial
// flow: at once when no ad is shown, after the close when one is. The ads
// manager answers each request once, so the step runs once. Without an
// AdsManager (a run that booted straight into a game scene) the step runs
// at once and one warning names `who`.
#include <functional>
#include <string_view>

class InterstitialGate {
 public:
  InterstitialGate() = delete;

  static void Then(std::string_view who, std::function<void()> step);
  // The banner ad wanted on screen (nothing without an AdsManager).
  static void ShowBanner();
};
