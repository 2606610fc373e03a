#pragma once
// An interstitial that loads and then shows for `showFrames` frames, with
// the ad pacing opened so that the next leave of a game shows it.
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/PlayerDataPrefs.h"

namespace modes_test {

inline void MakeInterstitialReady(engine::testing::HeadlessEngine& app, int showFrames = 30) {
  GameConstants::TBTAVIDEO = 0;
  PlayerDataPrefs::SetPlayGameCount(5);
  engine::LocalAdBehaviour interstitial;
  interstitial.showFrames = showFrames;
  engine::Ads::Get();
  engine::Ads::Local()->Configure(engine::AdKind::Interstitial, interstitial);
  engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  app.RunFor(6);  // the interstitial loads
}

}  // namespace modes_test
