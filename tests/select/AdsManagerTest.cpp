// The ads manager keeps one rewarded ad loading: from its start on (once the
// provider has initialised), and again after every show, so the song cells'
// unlocks find one ready.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"
#include "ui/UiTemplates.h"

namespace {

TEST(AdsManagerRewarded, ARewardedAdIsReadyAfterWakeAndAgainAfterEachShow) {
  engine::testing::HeadlessEngine app;
  UiTemplates::Register();
  engine::Ads::Get();
  engine::Ads::Local()->set_deliverFromWorkerThread(false);
  auto* manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
  app.RunFrames(6);
  auto ready = [] { return engine::Ads::Get().IsReady(engine::AdKind::Rewarded, "local/rewarded"); };
  EXPECT_TRUE(ready()) << "loaded at start";
  for (int show = 0; show < 3; ++show) {
    SCOPED_TRACE(show);
    int rewards = 0;
    manager->ShowRewardedAd([&rewards] { ++rewards; }, {}, {}, true);
    ASSERT_TRUE(app.RunUntil([&] { return rewards == 1; }, 60));
    EXPECT_TRUE(app.RunUntil(ready, 10)) << "a new one loads after the show";
  }
}

}  // namespace
