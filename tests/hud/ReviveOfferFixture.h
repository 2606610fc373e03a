#pragma once
// The game HUD with its revive panels, over the probe game of HudFixture, a
// music controller whose play time the test sets, the ads manager over the
// engine's local ads provider (each ad kind configured before the manager
// preloads) and the loading overlay's template; the common popup is the
// one the HUD builds over itself.
#include <map>
#include <memory>

#include "HudFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "engine/services/Ads.h"
#include "engine/core/Objects.h"
#include "engine/services/LocalAdsProvider.h"
#include "gameplay/MusicController.h"
#include "hud/ReplayGame.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"
#include "ui/TimeCountDown.h"
#include "ui/UiTemplates.h"

namespace hud_test {

class ProbeMusic : public MusicController {
  ENGINE_COMPONENT(ProbeMusic)

 public:
  float playTime = 0;
  float GetCurrentTimePlay() override { return playTime; }
};

struct ReviveOfferFixture {
  using Kinds = std::map<engine::AdKind, engine::LocalAdBehaviour>;

  static constexpr double kFrame = 1.0 / 60.0;

  explicit ReviveOfferFixture(const Kinds& kinds = {}) {
    UiTemplates::Register();
    engine::Ads::Get();
    for (const auto& [kind, behaviour] : kinds) engine::Ads::Local()->Configure(kind, behaviour);
    engine::Ads::Local()->set_deliverFromWorkerThread(false);
    music = engine::GameObject::New("Music")->AddComponent<ProbeMusic>();
    hud.game->musicController = engine::Ref<MusicController>(music);
    ads = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
    app.RunFrames(6);  // the provider initialises and the preloads answer
    popup = engine::Find("Messages/CommonPopup")->GetComponent<CommonPopup>();
  }

  static engine::LocalAdBehaviour NoFill() {
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = true;
    return behaviour;
  }
  // Every reward-paying kind and the interstitial fail to load.
  static Kinds NoAds() {
    return {{engine::AdKind::Rewarded, NoFill()},
            {engine::AdKind::RewardedInterstitial, NoFill()},
            {engine::AdKind::Interstitial, NoFill()}};
  }

  // One failure as the game-over screen's Next reports it.
  void Fail(float playTime) {
    music->playTime = playTime;
    hud.game->CheckAndShowRevivalPopup();
  }

  void Press(const std::string& path) { hud.Button(path)->onClick.Invoke(); }
  bool OnScreen() const { return engine::Ads::Get().isShowingFullScreen(); }
  engine::GameObject* Panel(bool automatic) const {
    return automatic ? hud.hud->gReplayAutoScreen.get() : hud.hud->gReplayScreen.get();
  }
  TimeCountDown* CountDown() const { return Panel(true)->GetComponent<ReplayGame>()->txtCountDown.get(); }

  engine::testing::HeadlessEngine app{kFrame};
  HudFixture hud;
  ProbeMusic* music = nullptr;
  AdsManager* ads = nullptr;
  CommonPopup* popup = nullptr;
};

}  // namespace hud_test
