// The ads manager's reward-paying ads over the engine's local provider: the
// fallback order, exactly one outcome per show, and the at-once failure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"
#include "ui/AlphaLoading.h"
#include "ui/UiTemplates.h"

namespace {

using engine::AdKind;

struct RewardedAds {
  explicit RewardedAds(const std::map<AdKind, engine::LocalAdBehaviour>& kinds) {
    UiTemplates::Register();
    engine::Ads::Get();
    for (const auto& [kind, behaviour] : kinds) engine::Ads::Local()->Configure(kind, behaviour);
    engine::Ads::Local()->set_deliverFromWorkerThread(false);
    manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
    app.RunFrames(6);  // the provider initialises and the ads load
  }

  // Shows a rewarded ad and runs until it has ended; the outcomes in order.
  std::vector<std::string> ShowRewarded(int frames = 12) {
    manager->ShowRewardedAd([this] { outcomes.push_back("success"); }, [this] { outcomes.push_back("fail"); },
                            [this] { outcomes.push_back("skip"); }, true);
    app.RunFrames(frames);
    return outcomes;
  }

  engine::testing::HeadlessEngine app{1.0 / 60.0};
  AdsManager* manager = nullptr;
  std::vector<std::string> outcomes;
};

engine::LocalAdBehaviour NoFill() {
  engine::LocalAdBehaviour behaviour;
  behaviour.failToLoad = true;
  return behaviour;
}

TEST(RewardedAd, TheRewardedAdThenTheRewardedInterstitialPayAndEachShowEndsOnce) {
  engine::LocalAdBehaviour closedEarly;
  closedEarly.closeEarly = true;
  engine::LocalAdBehaviour failing;
  failing.failToShow = true;
  struct Case {
    const char* name;
    std::map<AdKind, engine::LocalAdBehaviour> kinds;
    std::string outcome;
  };
  const std::vector<Case> cases = {
      {"rewarded watched", {}, "success"},
      {"rewarded closed early", {{AdKind::Rewarded, closedEarly}}, "skip"},
      // Ends through the skip outcome, as a rewarded ad that closed early.
      {"rewarded fails to show", {{AdKind::Rewarded, failing}}, "skip"},
      {"no rewarded: the rewarded interstitial", {{AdKind::Rewarded, NoFill()}}, "success"},
      {"no rewarded, the interstitial closed early",
       {{AdKind::Rewarded, NoFill()}, {AdKind::RewardedInterstitial, closedEarly}},
       "skip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedAds ads(c.kinds);
    EXPECT_EQ(ads.ShowRewarded(), std::vector<std::string>{c.outcome});
    EXPECT_FALSE(engine::Ads::Get().isShowingFullScreen());
    EXPECT_TRUE(ads.manager->isShowBanner) << "the banner comes back after the ad";
  }
}

TEST(RewardedAd, WithNoAdTheFailureComesAtOnceAndIsReported) {
  // No interstitial either, which would stand in for the rewarded ad.
  RewardedAds ads(
      {{AdKind::Rewarded, NoFill()}, {AdKind::RewardedInterstitial, NoFill()}, {AdKind::Interstitial, NoFill()}});
  EXPECT_EQ(ads.ShowRewarded(0), std::vector<std::string>{"fail"});
  EXPECT_TRUE(ads.app.logs().Contains("No RewardedVideo available"));
}

TEST(RewardedAd, TheRewardedInterstitialIsReloadedWhenAReadinessCheckFindsNone) {
  RewardedAds ads({{AdKind::RewardedInterstitial, NoFill()}});
  engine::Ads::Local()->Configure(AdKind::RewardedInterstitial, {});  // the preload failed; the next would fill
  EXPECT_FALSE(ads.manager->IsRewardedInterstitialAdReady()) << "a check starts a load";
  ads.app.RunFrames(3);
  EXPECT_TRUE(ads.manager->IsRewardedInterstitialAdReady());

  std::vector<std::string> outcomes;
  ads.manager->ShowRewardedInterstitialAd([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("fail"); },
                                          [&] { outcomes.push_back("skip"); });
  EXPECT_TRUE(AlphaLoading::instance) << "behind the loading overlay";
  ads.app.RunFrames(12);
  EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

}  // namespace
