// The difficulty selector: wrap-around both ways, the one visual of the
// chosen difficulty, its start from the play state, and one non-main
// interstitial request per press.
#include <gtest/gtest.h>

#include "app/GameConstants.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "select/SelectMode.h"

using namespace scene_flow_test;

namespace {

// Runs a difficulty selector without its screen: four plain objects stand in for the visuals and a
// counter records each onValueChanged. MakeSelector only builds it; the tests run a frame
// afterwards so that it starts, then press and compare difficulty, visuals and counter. The ad
// tests also count the provider's interstitial loads, which works only if the provider is
// configured before the ads manager is made.
class SelectModeTest : public SceneFlowWorld {
 protected:
  SelectMode* MakeSelector() {
    // The hooks are held until the lambda returns, so the selector already has its visuals and
    // callback when it starts; the test below counts on that first callback.
    return app.world().BuildWithHooksHeld([this] {
      auto* selector = engine::GameObject::New("Selector")->AddComponent<SelectMode>();
      for (int i = 0; i < SelectMode::kDifficultyCount; ++i)
        selector->listDifficultMode.emplace_back(engine::GameObject::New("Visual" + std::to_string(i)));
      selector->onValueChanged = [this] { ++changes; };
      return selector;
    });
  }
  // One flag per visual in list order, where the index is the difficulty's value: easy 0, normal
  // 1, hard 2, hell 3.
  std::vector<bool> Shown(const SelectMode& selector) {
    std::vector<bool> shown;
    for (const auto& visual : selector.listDifficultMode) shown.push_back(visual->activeSelf());
    return shown;
  }
  int changes = 0;
};

TEST_F(SelectModeTest, ANewSelectorStartsAtThePlayStatesDifficulty) {
  // The play state must exist before the selector starts, which is when its difficulty is taken
  // over.
  LevelController* level = play_state_test::MakePlayState(play_state_test::MakeWeeks(1, 1));
  level->gameDifficultMode = Difficulty::hard;
  SelectMode* selector = MakeSelector();
  app.RunFrame();
  EXPECT_EQ(selector->currentDifficultMode, Difficulty::hard);
  EXPECT_EQ(Shown(*selector), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(changes, 1) << "onValueChanged runs once at start";
}

TEST_F(SelectModeTest, StepsWrapAroundBothWays) {
  struct Case {
    Difficulty from;
    bool forwards;
    Difficulty to;
  };
  const Case cases[] = {
      {Difficulty::easy, true, Difficulty::normal},  {Difficulty::hard, true, Difficulty::hell},
      {Difficulty::hell, true, Difficulty::easy},    {Difficulty::easy, false, Difficulty::hell},
      {Difficulty::normal, false, Difficulty::easy}, {Difficulty::hell, false, Difficulty::hard},
  };
  SelectMode* selector = MakeSelector();
  app.RunFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.from)) + (c.forwards ? " forwards" : " backwards"));
    selector->currentDifficultMode = c.from;
    // Read after the start and the earlier cases have added to the counter, so the difference
    // covers this press alone.
    const int before = changes;
    c.forwards ? selector->NextMode() : selector->PreviousMode();
    EXPECT_EQ(selector->currentDifficultMode, c.to);
    EXPECT_EQ(changes - before, 1);
    // Comparing the whole row also catches an old visual left on. For hell forwards the value goes
    // from 3 to 0, so only the first flag is expected.
    std::vector<bool> expected(SelectMode::kDifficultyCount, false);
    expected[static_cast<size_t>(c.to)] = true;
    EXPECT_EQ(Shown(*selector), expected);
  }

  selector->currentDifficultMode = Difficulty::normal;
  // As many presses as there are difficulties: normal 1 goes to 2, 3, 0 and back to 1.
  for (int i = 0; i < 4; ++i) selector->OnClickCurrentMode();
  EXPECT_EQ(selector->currentDifficultMode, Difficulty::normal) << "four forward presses return to the start";
}

TEST_F(SelectModeTest, EachPressIsOneNonMainInterstitialRequest) {
  engine::LocalAdBehaviour none;
  none.failToLoad = true;
  ads->Configure(engine::AdKind::Interstitial, none);
  MakeAdsManager();
  SelectMode* selector = MakeSelector();
  // Past the first seconds no interstitial may use, with no gap of its own
  // for this (not main) flow: each press that finds no ad asks for one.
  GameConstants::TBTAVIDEO2 = 0;
  app.RunFor(6);
  // Taken after the wait, so the manager's own preload requests are not counted as presses.
  const int before = ads->interstitialLoads;
  for (int i = 0; i < 3; ++i) {
    selector->NextMode();
    app.RunFrames(3);  // the new request fails to load
  }
  selector->PreviousMode();
  app.RunFrames(3);
  // Three forward presses and one backward: both directions ask, and each failed load leaves the
  // next press to ask again.
  EXPECT_EQ(ads->interstitialLoads - before, 4);

  // One that fills is shown, at the next press, as a non-main interstitial.
  ads->Configure(engine::AdKind::Interstitial, {});
  selector->NextMode();
  app.RunFrames(5);
  // This press still found nothing ready, as the fourth request had failed, so it made a fifth,
  // and that one loads.
  EXPECT_EQ(ads->interstitialLoads - before, 5);
  selector->NextMode();
  app.RunFrames(2);
  const std::vector<std::string> events = DesignEvents();
  // Exactly one show: the presses that found no ad logged none.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Ads:ShowAds:NotMain"), 1);
}

// No ads manager is made here, so the step must not depend on one, and the provider's load count
// stays at zero.
TEST_F(SelectModeTest, WithoutAnAdsManagerAPressOnlySteps) {
  SelectMode* selector = MakeSelector();
  app.RunFrame();
  selector->currentDifficultMode = Difficulty::easy;
  selector->NextMode();
  app.RunFrames(3);
  EXPECT_EQ(selector->currentDifficultMode, Difficulty::normal);
  EXPECT_EQ(ads->interstitialLoads, 0);
}

}  // namespace
