#pragma once
// SceneAdGate: the interstitial flow a scene change passes before its scene
// activates (SceneController::AllowActiveScene). The ads folder fills `pass`
// for the whole program (ads/AdsManager.cpp: AdsManager::PassInterstitial),
// a plain function so that it is set before any world exists: `shown` hears
// whether an ad will show, `closed` runs after it; without an ads manager
// only `closed` runs, after the warning. While `pass` is empty the scene
// activates as with no ads manager.
#include <functional>
#include <string_view>

class SceneAdGate {
 public:
  SceneAdGate() = delete;

  using Pass = void (*)(bool isMain, std::function<void(bool)> shown, std::function<void()> closed,
                        std::string_view noManagerWarning);
  static inline Pass pass = nullptr;
};
