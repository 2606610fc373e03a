// The manager's start, its loads and their freshness, and the banner.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdsData.h"
#include "ads/AdsFixture.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameController.h"

using namespace ads_test;
using engine::AdKind;

namespace {

// Records the order of the load requests.
class RecordingProvider : public engine::LocalAdsProvider {
 public:
  using LocalAdsProvider::LocalAdsProvider;
  // Kind and unit id of each request, in the order of arrival. A repeated request gives a second
  // entry.
  std::vector<std::pair<AdKind, std::string>> loads;
  // Notes the request and then passes it on, so ads still load and call back as with the plain
  // local provider.
  void Load(const engine::AdUnit& unit, engine::AdListener listener) override {
    loads.emplace_back(unit.kind, unit.id);
    LocalAdsProvider::Load(unit, std::move(listener));
  }
};

// The developer key F forgets the loaded ads, without releasing them, only
// while a game lives in a developer run: the game hands the switch over, so
// a world without a game (or whose game is gone) keeps its ads.
TEST(AdsManagerStart, TheDeveloperKeyForgetsTheAdsOnlyWhileAGameLivesInADeveloperRun) {
  AdsWorld w;
  // The key press is only seen when a frame runs, so the two belong together.
  auto pressF = [&] {
    w.app.PressKey(engine::KeyCode::F);
    w.app.RunFrame();
  };
  auto loaded = [&] { return w.manager->bannerView && w.manager->interstitialAd && w.manager->rewardedAd; };
  ASSERT_TRUE(loaded());
  GameConstants::isDeveloperMode = true;
  pressF();
  EXPECT_TRUE(loaded()) << "no game";

  // The cases in which the ads must survive come first, because once the ads are forgotten the
  // later checks would have nothing left to lose.
  engine::GameObject* first = engine::GameObject::New("Game");
  first->AddComponent<GameController>();
  GameConstants::isDeveloperMode = false;
  pressF();
  EXPECT_TRUE(loaded()) << "a game outside a developer run";

  GameConstants::isDeveloperMode = true;
  // The game has to be gone before the key is pressed in the next step, so it is destroyed at once
  // and not at the end of a frame.
  engine::DestroyImmediate(first);
  pressF();
  EXPECT_TRUE(loaded()) << "the game is gone";

  engine::GameObject::New("Game")->AddComponent<GameController>();
  pressF();
  // Written out instead of using !loaded(), which would already hold with one of the three gone.
  // This form needs all three to be empty.
  EXPECT_FALSE(w.manager->bannerView || w.manager->interstitialAd || w.manager->rewardedAd);
  // Asks the provider and not the manager: the ad itself is still loaded there, only the manager's
  // hold on it is dropped.
  EXPECT_TRUE(w.Ready(AdKind::Interstitial, "local/interstitial")) << "forgotten, not released";
}

TEST(AdsManagerStart, InitialisationRequestsEachKindInOrderAndSetsTheVolume) {
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "ads removed" : "ads on");
    engine::testing::HeadlessEngine app;
    UiTemplates::Register();
    engine::WallClock::Fake(kStart);
    // Has to be set before the manager is created, as the manager's start decides from it which
    // kinds to request.
    if (removed) GameStatic::setRemoveAdsFlag(1);
    auto provider = std::make_unique<RecordingProvider>(app.world());
    // Install takes over the ownership, so a plain pointer is kept for reading the records. It is
    // valid while the provider stays installed.
    RecordingProvider* ads = provider.get();
    // Comes before the manager is added, so that its first requests already go to the recording
    // provider.
    engine::Ads::Install(std::move(provider));
    auto* manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
    app.RunFrames(4);
    using Load = std::pair<AdKind, std::string>;
    const std::vector<Load> all{{AdKind::Banner, "local/banner"},
                                {AdKind::Interstitial, "local/interstitial"},
                                {AdKind::Rewarded, "local/rewarded"},
                                {AdKind::RewardedInterstitial, "local/rewarded-interstitial"}};
    // Comparing whole lists checks the order and also rules out repeated or extra requests. With
    // ads removed, only all[2], the rewarded ad, is still requested.
    EXPECT_EQ(ads->loads, removed ? std::vector<Load>{all[2]} : all);
    EXPECT_FLOAT_EQ(ads->applicationVolume(), 0.5f);
    EXPECT_TRUE(manager->sdkInitialized);
    EXPECT_EQ(manager->adsRemoved, removed);
    engine::WallClock::Unfake();
  }
}

// A build without its ads data: every request is skipped with one warning
// per kind, nothing reaches the provider, and a rewarded request still ends
// in its failure callback.
TEST(AdsManagerStart, WithoutAdsDataEachKindWarnsOnceAndNothingLoads) {
  engine::testing::HeadlessEngine app;
  // The content root is shared by the whole process, so the old value is kept and put back at the
  // end for the tests that follow.
  const std::filesystem::path previousRoot = engine::Resources::contentRoot();
  // Nothing here creates this folder, so the ads data can't be found in it.
  engine::Resources::set_contentRoot(app.dataFolder() / "no-content");
  UiTemplates::Register();
  engine::WallClock::Fake(kStart);
  auto provider = std::make_unique<RecordingProvider>(app.world());
  RecordingProvider* ads = provider.get();
  engine::Ads::Install(std::move(provider));
  auto* manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
  app.RunFrames(4);
  ASSERT_TRUE(manager->sdkInitialized);
  // The start has already asked for each kind once. Asking again is what makes the count of 1
  // below mean one warning per kind and not one per request.
  manager->RequestBanner();
  manager->RequestInterstitial();
  manager->RequestRewardBasedVideo();
  manager->RequestRewardedInterstitial();
  int successes = 0, failures = 0, skips = 0;
  manager->ShowRewardedAd([&] { ++successes; }, [&] { ++failures; }, [&] { ++skips; }, false);
  app.RunFrames(4);
  EXPECT_TRUE(ads->loads.empty());
  for (const char* kind : {"banner", "interstitial", "rewarded", "rewarded interstitial"})
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning,
                               std::string("AdsManager: no ads data; ") + kind + " requests are skipped"),
              1)
        << kind;
  EXPECT_EQ(failures, 1);
  // One check for both: the counts can't be negative, so a sum of 0 means that neither callback
  // ran.
  EXPECT_EQ(successes + skips, 0);
  engine::Resources::set_contentRoot(previousRoot);
  engine::WallClock::Unfake();
}

TEST(AdsManagerStart, FailedLoadsAreReported) {
  AdsWorld w([](engine::LocalAdsProvider& a) {
    for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial})
      a.Configure(k, AdsWorld::Failing());
  });
  // At least one and not exactly one, since the manager may ask again after a failure and then
  // report another.
  for (const char* id : {"Ads:OnAdFailedToLoad:Interstitial", "Ads:OnAdFailedToLoad:rewardBasedVideo",
                         "Ads:OnAdFailedToLoad:rewardedInterstitialAd", "Ads:OnAdFailedToLoad:BannerView"})
    EXPECT_GE(DesignCount(id), 1) << id;
  EXPECT_TRUE(w.app.logs().Contains("Fail to load Interstitial ads no fill"));
  // A failed load empties the field, so a filled one stands for an ad that is loading or loaded.
  EXPECT_FALSE(w.manager->interstitialAd);
  EXPECT_FALSE(w.manager->rewardedAd);
  // The banner that never loaded: the start-up step ends and asks again.
  EXPECT_GE(DesignCount("Ads:FailedShow:bannerView"), 1);
  // This flag marks the end of the wait for the banner, not its success; bannerLoaded is the one
  // that tells of a loaded banner.
  EXPECT_TRUE(w.manager->bannerLoadFinished);
}

TEST(AdsManagerStart, AResumeAfter61MinutesRequestsTheFullScreenKindsAgain) {
  AdsWorld w;
  w.app.RunFrames(4);
  // 61 * 60 is 3660 seconds, one minute over an hour. The clock jumps without a frame running, so
  // whatever changes next comes from the pause and the resume.
  engine::WallClock::Advance(61 * 60);
  // Zeroed before the pause and again before the resume, so that each of the two has to set 0.5 by
  // itself.
  w.ads->SetApplicationVolume(0);
  w.app.world().SendApplicationPause(true);
  EXPECT_FLOAT_EQ(w.ads->applicationVolume(), 0.5f) << "pause sets the volume again";
  w.ads->SetApplicationVolume(0);
  w.app.world().SendApplicationPause(false);
  EXPECT_FLOAT_EQ(w.ads->applicationVolume(), 0.5f) << "resume sets the volume again";
  const engine::DateTime now = engine::WallClock::UtcNow();
  // Exact equality works because the clock isn't advanced between the resume and this reading.
  EXPECT_EQ(w.manager->interstitialRequestTime, now);
  EXPECT_EQ(w.manager->rewardedRequestTime, now);
  // No frame has run since the resume, so the new load can't have finished. Without a new request
  // the ad loaded at the start would still be ready.
  EXPECT_FALSE(w.Ready(AdKind::RewardedInterstitial, "local/rewarded-interstitial")) << "asked for again";
}

TEST(AdsManagerStart, RequestsReadTheUnitIdAtEachRequest) {
  AdsWorld w;
  // Changed after the manager has made its first requests, so an id remembered from the start
  // would show up in the check below.
  GameConstants::ADSFULLID = "remote/interstitial";
  w.manager->RequestInterstitial();
  EXPECT_EQ(w.manager->interstitialAd->unitId, "remote/interstitial");
}

TEST(AdsManagerBanner, InGameSwitchesDecideShowAndHide) {
  AdsWorld w;
  w.app.RunFrames(4);
  ASSERT_TRUE(w.manager->bannerLoaded);
  AdsManager& m = *w.manager;
  // Not in a game scene here, so the in-game test does not apply: a plain show.
  m.showBannerView(true);
  EXPECT_TRUE(m.isShowBanner);
  // The local banner is as wide as the screen with a height of width * 50 / 320: for 540 pixels
  // that is 84.375, rounded to 84, which gives a ratio of about 0.1556.
  EXPECT_NEAR(BannerArea::heightDevideWidth, 84.0f / 540.0f, 1e-6);

  GameConstants::ISBINGAME = 1;
  m.hideBannerView(false);
  EXPECT_TRUE(m.isShowBanner) << "ISBINGAME 1 keeps the banner";
  GameConstants::ISBINGAME = 0;
  engine::PreferenceStore::Default().SetInt("number_time_play_song", 19);
  m.hideBannerView(false);
  EXPECT_FALSE(m.isShowBanner);
  // A ratio of 0 gives the space back: a BannerArea then reserves only its margin.
  EXPECT_EQ(BannerArea::heightDevideWidth, 0);
}

TEST(AdsManagerBanner, InTheGameSceneTheBannerNeedsTheSwitchAndEnoughSongs) {
  struct Case {
    int isBInGame, songs;
    bool shows;
  };
  // The rows meet one condition, then the other, then both. 19 songs are too few and 20 are
  // enough, so the limit itself counts as reached.
  for (Case c : {Case{0, 20, false}, Case{1, 19, false}, Case{1, 20, true}}) {
    // Puts both values into one number: the rows read 20, 119 and 120.
    SCOPED_TRACE(c.isBInGame * 100 + c.songs);
    AdsWorld w;
    // An empty builder is enough, since the test needs the scene only for its name. The
    // LevelController is therefore added by hand after the load.
    engine::SceneRegistry::Register(std::string(SceneController::SCENE_GAME), [] {});
    ASSERT_TRUE(w.app.LoadScene(std::string(SceneController::SCENE_GAME)));
    engine::GameObject::New("Play state")->AddComponent<LevelController>();
    w.app.RunFrames(2);
    ASSERT_TRUE(LevelController::ins);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), LevelController::GetSceneGameName());
    GameConstants::ISBINGAME = c.isBInGame;
    engine::PreferenceStore::Default().SetInt("number_time_play_song", c.songs);
    // Starts from a hidden banner, so that isShowBanner afterwards tells what showBannerView did.
    // The argument is true because a plain hide, with false, leaves the banner up while ISBINGAME
    // is 1.
    w.manager->hideBannerView(true);
    w.manager->showBannerView(true);
    EXPECT_EQ(w.manager->isShowBanner, c.shows);
    // The skip log has to appear exactly when the banner stays hidden, which shows that the
    // in-game rule refused it and not a missing banner.
    EXPECT_EQ(w.app.logs().Contains(AdsManager::kInGameBannerSkipLog), !c.shows);
  }
}

TEST(AdsManagerBanner, AZeroWidthBannerLeavesTheRatio) {
  AdsWorld w([](engine::LocalAdsProvider& a) {
    engine::LocalAdBehaviour b;
    // The ratio is height divided by width, so a width of 0 has no usable result and the last
    // ratio has to stay.
    b.bannerWidth = 0;
    a.Configure(AdKind::Banner, b);
  });
  // A value that no banner here would give, and one that a float holds exactly, so it can be
  // compared with EXPECT_EQ.
  BannerArea::heightDevideWidth = 0.25f;
  w.manager->showBannerView(false);
  EXPECT_EQ(BannerArea::heightDevideWidth, 0.25f);
}

TEST(AdsManagerBanner, AConfiguredBannerSizeGivesItsRatio) {
  AdsWorld w([](engine::LocalAdsProvider& a) {
    engine::LocalAdBehaviour b;
    // 168 / 1080 is about 0.1556, the same proportions as the default banner but from a configured
    // size.
    b.bannerWidth = 1080;
    b.bannerHeight = 168;
    a.Configure(AdKind::Banner, b);
  });
  w.manager->showBannerView(false);
  EXPECT_NEAR(BannerArea::heightDevideWidth, 0.1556f, 1e-4);
}

}  // namespace
