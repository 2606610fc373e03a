// The ordinary scene change: one load per change, the sound and triggers of
// its start, the overlay and activation times in game time, the ad gate,
// the orientation of the target, and a name the engine does not know.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFlowFixture.h"
#include "app/GameConstants.h"
#include "engine/time/Time.h"
#include "save/PlayerDataPrefs.h"

using namespace scene_flow_test;
using engine::LogLevel;
using engine::ScreenOrientation;

namespace {

// Starts every test in the scene "From" with four more flow scenes registered as possible targets.
// The two records belong to the fixture and are handed to the triggers, so a test can read what
// fired after the change has replaced the scene that held them.
class SceneFlow : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    for (const char* name : {"From", "Target", "Other", "GameLandscape", "LevelSelectLandscape"}) RegisterFlowScene(name);
    // The names must be registered before this call, because entering builds the scene from its
    // registered function.
    from = Enter("From");
    ASSERT_NE(from, nullptr);
  }

  // Two recording triggers, "first" and "second", on `controller`.
  void AddTriggers(FlowController* controller) {
    for (const char* name : {"first", "second"}) {
      auto* trigger = engine::GameObject::New(name)->AddComponent<RecordingTrigger>();
      trigger->name = name;
      trigger->record = fired;
      trigger->orientations = orientations;
      // The list order is the firing order the tests expect, so "first" has to be pushed before
      // "second".
      controller->listTrigger.push_back(trigger);
    }
  }

  FlowController* from = nullptr;
  std::shared_ptr<std::vector<std::string>> fired = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<ScreenOrientation>> orientations = std::make_shared<std::vector<ScreenOrientation>>();
};

// The second LoadScene comes while the first change is still pending and must have no effect at
// all: no other target, no second sound and no second firing of the triggers.
TEST_F(SceneFlow, TwoLoadsInOneFrameGiveOneLoadWithOneSoundAndTheTriggersOnceInOrder) {
  AddTriggers(from);
  app.RunFrame();
  from->LoadScene("Target");
  from->LoadScene("Other");
  EXPECT_TRUE(from->isChangingScene);
  EXPECT_EQ(*fired, (std::vector<std::string>{"first", "second"})) << "the triggers fire inside the call";
  ASSERT_TRUE(RunUntilActive("Target"));
  // 40 frames are 1.25 s, more than the 1 s loading delay, so a second load that was only
  // postponed would have time to show up here.
  app.RunFrames(40);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Target") << "the second request was dropped";
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
  EXPECT_EQ(*fired, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(Overlay().isLoading()) << "the overlay stays up across the change";
  EXPECT_TRUE(OverlayShown());
}

// With delayTimeBeforeLoading at 0.5 s and a loading delay of 1 s, the overlay is due 0.5 s and
// the new scene 1.5 s after the call. At half speed that is 32 and 96 frames; waits counted in
// unscaled time would end in half as many and fail the lower bounds.
TEST_F(SceneFlow, TheOverlayAndTheActivationWaitInGameTime) {
  engine::Time::set_timeScale(0.5f);  // game time runs at half the frame time
  from->delayTimeBeforeLoading = 0.5f;
  app.RunFrame();
  const double start = GameTime();
  from->LoadScene("Target");
  // -1 means not seen yet; the loop keeps only the first moment of each event and stops at the
  // activation or after 400 frames.
  double raisedAt = -1, activeAt = -1;
  for (int frame = 0; frame < 400 && activeAt < 0; ++frame) {
    app.RunFrame();
    if (raisedAt < 0 && Overlay().isLoading()) raisedAt = GameTime() - start;
    if (engine::SceneManager::activeSceneName() == "Target") activeAt = GameTime() - start;
  }
  // One frame moves game time by 1/64 s. A wait can end only on a frame, so the overlay may be one
  // step late and the activation, with several waits behind it, up to three.
  const double step = kFrame * 0.5;
  EXPECT_GE(raisedAt, 0.5);
  EXPECT_LE(raisedAt, 0.5 + step);
  EXPECT_GE(activeAt, 0.5 + 1.0) << "delayLoadingTime 1 s after the overlay";
  EXPECT_LE(activeAt, 0.5 + 1.0 + 3 * step);
  EXPECT_TRUE(OverlayShown());
}

// --- the ad gate -------------------------------------------------------------------

struct GateCase {
  const char* name;
  // Compared with `threshold`: the gate asks once the play count has reached it, so 2 against 2
  // asks and 1 against 2 does not.
  int playCount;
  int threshold;  // "TPGSCSA"
  // Whether the provider has an ad to give; false makes each interstitial load fail.
  bool fills;
  // Interstitial requests that one scene change adds, not the total of the test.
  int expectedAsks;
  bool waitsForClose;
};

class AdGate : public SceneFlow, public ::testing::WithParamInterface<GateCase> {};

// The number of asks is read from the provider's load counter and the wait from the frame counter,
// so both the question and the delay it causes are checked without looking inside the controller.
TEST_P(AdGate, AsksTheAdsFlowFromThePlayCountOnAndActivatesAfterItsAnswer) {
  const GateCase& c = GetParam();
  PlayerDataPrefs::SetPlayGameCount(c.playCount);
  GameConstants::TPGSCSA = c.threshold;
  MakeAdsManager();
  engine::LocalAdBehaviour behaviour;
  behaviour.failToLoad = !c.fills;
  behaviour.showFrames = 40;
  ads->Configure(engine::AdKind::Interstitial, behaviour);
  // The ads load at start; scene loads use the other flow, here without a
  // gap of its own, past the first seconds no interstitial may use. Each ask
  // then costs one interstitial request: for the ad that failed to load, or
  // at the close of the one shown.
  GameConstants::TBTAVIDEO2 = 0;
  app.RunFor(6);
  // The loads made at start are not asks of the gate, so later counts are taken as differences
  // from this value.
  const int loadsAtStart = ads->interstitialLoads;

  from->LoadScene("Target");
  // The gate comes delayLoadingTime (1 s, 32 frames) after the overlay.
  const int64_t gateFrame = app.world().time().frameCount + 32;
  ASSERT_TRUE(RunUntilActive("Target"));
  // Frames between the expected gate and the activation. With an ad shown this is at least its 40
  // frames; with no ad only a few frames of slack are allowed.
  const int64_t waited = app.world().time().frameCount - gateFrame;
  EXPECT_EQ(ads->interstitialLoads - loadsAtStart, c.expectedAsks);
  if (c.waitsForClose) {
    EXPECT_GE(waited, behaviour.showFrames) << "activation waits for the ad to close";
    EXPECT_FALSE(ads->isShowingFullScreen());
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Ads:ShowAds:NotMain"}));
  } else {
    EXPECT_LE(waited, 4) << "activation follows the answer at once";
    const std::vector<std::string> events = DesignEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Ads:ShowAds:NotMain"), 0) << "no ad was shown";
  }

  // The next scene's controller asks again, once per load.
  auto* next = dynamic_cast<FlowController*>(SceneController::ins.get());
  ASSERT_NE(next, nullptr);
  next->LoadScene("Other");
  ASSERT_TRUE(RunUntilActive("Other"));
  // The baseline is still the one from before the first change, so the expected total doubles: a
  // row with one ask gives 2 here, and the first-launch row stays at 0.
  EXPECT_EQ(ads->interstitialLoads - loadsAtStart, 2 * c.expectedAsks);
}

const GateCase kGateCases[] = {
    {"FirstLaunchNeverAsks", 1, 2, true, 0, false},
    {"SecondLaunchWaitsForAShownAdToClose", 2, 2, true, 1, true},
    {"SecondLaunchWithoutFillActivatesAtOnce", 2, 2, false, 1, false},
    {"ThresholdZeroAsksEvenBeforeTheFirstLaunch", 0, 0, false, 1, false},
};
INSTANTIATE_TEST_SUITE_P(SceneFlow, AdGate, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFlow, WithoutAnAdsManagerTheGateAllowsAtOnceWithOneWarning) {
  PlayerDataPrefs::SetPlayGameCount(5);
  app.RunFrame();
  from->LoadScene("Target");
  // The limit of 35 frames is the 32 of the 1 s loading delay and three spare, so a gate that
  // waited for an answer nobody gives would time out.
  ASSERT_TRUE(RunUntilActive("Target", 33 + 2));
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, SceneController::kNoAdsManagerWarning), 1);
  EXPECT_EQ(ads->interstitialLoads, 0);
}

TEST_F(SceneFlow, TheAdsManagerAnswersEveryRequestOnceAndClosesOnlyAShownAd) {
  AdsManager* manager = MakeAdsManager();
  engine::LocalAdBehaviour behaviour;
  behaviour.showFrames = 5;
  ads->Configure(engine::AdKind::Interstitial, behaviour);
  std::vector<std::string> heard;
  // Builds the pair of callbacks one request takes. `who` is captured by value because the
  // parameter ends with this call, while `heard` is shared by reference and outlives the
  // callbacks' use in the test.
  auto listen = [&heard](std::string who) {
    return std::pair{[&heard, who](bool shown) { heard.push_back(who + (shown ? ":shown" : ":none")); },
                     [&heard, who] { heard.push_back(who + ":closed"); }};
  };
  // The ads load at start; no interstitial in the first 5 s of real time.
  app.RunFor(6);
  auto [firstShown, firstClosed] = listen("main");
  // Two requests are made in a row with no frame between them, so the second arrives while the
  // first ad is still on screen. It must be told at once that nothing was shown, and it must not
  // get a close callback later.
  manager->ShowAdsAndLoading(true, firstShown, firstClosed);
  auto [secondShown, secondClosed] = listen("busy");
  manager->ShowAdsAndLoading(true, secondShown, secondClosed);
  EXPECT_EQ(heard, (std::vector<std::string>{"main:shown", "busy:none"}))
      << "each answered at once; the second within the gap is declined";
  // Runs until the first ad, shown for 5 frames, reports its close. The full list is compared
  // afterwards, so a "busy:closed" in third place would fail.
  app.RunUntil([&] { return heard.size() == 3; }, 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"main:shown", "busy:none", "main:closed"}));
  EXPECT_TRUE(DesignEvents().empty()) << "a main-screen ad sends no event";
  EXPECT_FALSE(manager->isRequesting());

  // A second manager leaves the first one in place.
  AdsManager* later = MakeAdsManager();
  app.RunFrame();
  EXPECT_EQ(AdsManager::ins.get(), manager);
  EXPECT_NE(later, manager);
}

// --- orientation ---------------------------------------------------------------------

TEST_F(SceneFlow, TheScreenTurnsForTheTargetBeforeTheTriggersFire) {
  struct Case {
    const char* scene;
    ScreenOrientation before, expected;
  };
  const Case cases[] = {
      {"GameLandscape", ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
      {"LevelSelectLandscape", ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The change made by the case before left another scene active, so each case loads "From"
    // again and takes its new controller.
    FlowController* controller = Enter("From");
    // The record is shared by both cases; without clearing it the second would hold four entries
    // and front() would be the first case's value.
    orientations->clear();
    AddTriggers(controller);
    // Starts from the orientation the target does not want, so that a missing turn cannot pass
    // unnoticed.
    engine::Screen::set_orientation(c.before);
    app.RunFrame();
    controller->LoadScene(c.scene);
    // Also guards the next line, since front() on an empty vector is undefined.
    ASSERT_EQ(orientations->size(), 2u);
    EXPECT_EQ(orientations->front(), c.expected) << "turned before the triggers";
    ASSERT_TRUE(RunUntilActive(c.scene));
    EXPECT_EQ(engine::Screen::orientation(), c.expected);
  }
}

// --- an unknown name -------------------------------------------------------------------

TEST_F(SceneFlow, AnUnknownSceneLogsEndsTheOverlayAndLeavesTheControllerUsable) {
  AddTriggers(from);
  engine::Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  Overlay().StartLoading();  // raised by an earlier step
  app.RunFrame();
  from->LoadScene("NoSuchScene");
  // The flag has to be down again, or the load of "Target" at the end would be dropped as a second
  // request.
  EXPECT_FALSE(from->isChangingScene);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "scene 'NoSuchScene' could not be loaded"), 1);
  EXPECT_TRUE(fired->empty()) << "nothing of the change ran";
  EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft) << "the screen stays as it was";
  // 48 frames are 1.5 s, enough for the overlay to finish hiding and for a load that was started
  // by mistake to change the scene.
  app.RunFrames(48);
  EXPECT_FALSE(OverlayShown()) << "the overlay was ended";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "From");
  EXPECT_TRUE(OneShotNames(app).empty());

  from->LoadScene("Target");
  EXPECT_TRUE(RunUntilActive("Target"));
}

}  // namespace
