// The two-player side popup: the side display on Show, the side kept for
// the process, seeded rolls with their timing, the buttons that a roll
// holds back, and play on the marked side. A 1 ms frame keeps each 0.1 s
// wait within a frame of its time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIFactory.h"
#include "modes/two-player/LevelSelectTwoJiverScene.h"
#include "modes/two-player/TwoJiverSongUI.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"
#include "util/RandomUtil.h"

namespace {

using scene_flow_test::DesignEvents;

constexpr double kMillisecond = 1.0 / 1000;

// The texture's size is all that matters here: its proportions shape the displayed icon, and the
// tests tell icons apart by sprite identity.
std::shared_ptr<engine::Sprite> Icon(int width, int height) {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(width, height));
}

// A seed of the shared source whose roll takes `steps` steps.
uint32_t SeedFor(int steps) {
  // Seeds are tried upward from 1, each with a fresh generator, until the first draw equals the
  // wanted count. The result fits the roll only while the roll takes its length as the first draw
  // from the same kind of generator and range. `steps` must lie between kMinRollSteps and
  // kMaxRollSteps, since the loop has no other end.
  for (uint32_t seed = 1;; ++seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pick(TwoJiverSongUIDetail::kMinRollSteps, TwoJiverSongUIDetail::kMaxRollSteps);
    if (pick(generator) == steps) return seed;
  }
}

class TwoJiverSongUIDetailTest : public ::testing::Test {
 protected:
  // The songs and their icons are made before the catalogue takes them, and the game scene is
  // registered before a popup could ask for it. The second song gets no opponent icon on purpose;
  // the test that changes songs depends on that gap.
  void SetUp() override {
    first = play_state_test::MakeSong("song1", 0);
    second = play_state_test::MakeSong("song2", 0);
    first->myCharacterIcon = Icon(20, 40);
    first->opCharacterIcon = Icon(40, 20);
    second->myCharacterIcon = Icon(30, 30);
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue({first, second}));
    scene_flow_test::RegisterFlowScene(std::string(SceneController::SCENE_GAME_TWO_JIVER));
    // This builder fills `cells` when the scene is loaded, so both pointers are null until then
    // and SetInfo has to wait for it.
    engine::SceneRegistry::Register("PopupTest", [this] {
      engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      cells[0] = dynamic_cast<TwoJiverSongUI*>(LevelSelectTwoJiverScene::BuildCell(canvas->transform(), false));
      cells[1] = dynamic_cast<TwoJiverSongUI*>(LevelSelectTwoJiverScene::BuildCell(canvas->transform(), false));
      LevelSelectTwoJiverScene::BuildSidePopup(canvas->transform());
    });
    ASSERT_TRUE(app.LoadScene("PopupTest"));
    app.RunFrame();
    cells[0]->SetInfo("1", first, 0, 0, false, true, 0);
    cells[1]->SetInfo("2", second, 0, 0, false, true, 0);
    // The popup is reached through its own static reference, set by the scene just built. The raw
    // pointer is borrowed and is good only while that scene stays loaded.
    popup = TwoJiverSongUIDetail::ins.get();
    ASSERT_NE(popup, nullptr);
  }

  // 1 or 2 by the marks; 0 when they disagree.
  int MarkedSide() const {
    const bool one = popup->selectCharacter1->activeSelf();
    const bool two = popup->selectCharacter2->activeSelf();
    return one == two ? 0 : (one ? 1 : 2);
  }
  // The turn about z in degrees: 0 is upright, 180 upside down.
  float Turn(const engine::Ref<engine::Image>& icon) const { return icon->transform()->localEulerAngles().z; }
  // Counts exact matches for song1 only, so a start of the second song would not show up here.
  int PlayEvents() const {
    int count = 0;
    for (const std::string& event : DesignEvents()) count += event == "TwoJiverFreePlay:PlaySong:song1";
    return count;
  }

  // Declared first, so it is built before the other members and destroyed after them; the songs
  // let go of their sprites while the engine still exists.
  engine::testing::HeadlessEngine app{kMillisecond};
  std::shared_ptr<Song> first, second;
  LevelController* level = nullptr;
  TwoJiverSongUI* cells[2] = {nullptr, nullptr};
  TwoJiverSongUIDetail* popup = nullptr;
};

TEST_F(TwoJiverSongUIDetailTest, TheFirstShowMarksSideOneWithSideTwoUpsideDown) {
  EXPECT_FALSE(popup->container->activeSelf()) << "hidden until shown";
  popup->Show(*cells[0]);
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_EQ(MarkedSide(), 1);
  EXPECT_EQ(Turn(popup->character1), 0);
  EXPECT_EQ(Turn(popup->character2), 180);
  EXPECT_EQ(popup->character1->sprite, first->myCharacterIcon);
  EXPECT_EQ(popup->character2->sprite, first->opCharacterIcon);
  // The side-one icon is 20 by 40, so its height must come out at twice its width whatever size
  // the popup gives it.
  const engine::Vec2 size = popup->character1->rectTransform()->sizeDelta();
  EXPECT_FLOAT_EQ(size.y, size.x * 2) << "the icon takes its sprite's proportions";
}

TEST_F(TwoJiverSongUIDetailTest, TheChosenSideOutlivesThePopupForAnotherSong) {
  popup->Show(*cells[0]);
  popup->SelectCharacter2();
  // The choice is written to the level controller at once, before the popup is closed or play
  // begins.
  EXPECT_FALSE(level->isSelectPlayer1);
  EXPECT_EQ(MarkedSide(), 2);
  EXPECT_EQ(Turn(popup->character1), 180);
  EXPECT_EQ(Turn(popup->character2), 0);
  popup->Hide();
  EXPECT_FALSE(popup->container->activeSelf());
  // Showing another song replaces the icons but must not put the mark back on side one.
  popup->Show(*cells[1]);
  EXPECT_EQ(MarkedSide(), 2);
  EXPECT_EQ(popup->character1->sprite, second->myCharacterIcon);
  EXPECT_EQ(popup->character2->sprite, nullptr) << "a song without an opponent icon shows none";
  popup->SelectCharacter1();
  EXPECT_TRUE(level->isSelectPlayer1);
  EXPECT_EQ(MarkedSide(), 1);
}

TEST_F(TwoJiverSongUIDetailTest, ASeededRollFlipsEveryTenthOfASecondAndEndsOnItsSide) {
  struct Case {
    int steps;
    int endSide;
    double seconds;  // steps x 0.1 + 0.5
  };
  // The first step marks side 1 and each later one flips it, so an odd count ends on side 1 and an
  // even count on side 2. With the final pause, 15 steps take 1.5 + 0.5 = 2.0 s and 30 steps take
  // 3.0 + 0.5 = 3.5 s.
  for (const Case& c : {Case{15, 1, 2.0}, Case{30, 2, 3.5}}) {
    SCOPED_TRACE(c.steps);
    popup->Show(*cells[0]);
    // Starting on side 2 makes the roll's first mark, side 1, a visible change.
    popup->SelectCharacter2();
    // Seeded right before the roll, because any draw in between would use up the one that sets the
    // step count.
    RandomUtil::Seed(SeedFor(c.steps));
    popup->SelectRandomCharacter();
    EXPECT_TRUE(popup->isRolling);
    // Read before any frame runs: the first step happens inside the call itself.
    std::vector<int> marks{MarkedSide()};
    // Sampled in the middle of each step.
    app.RunFor(0.05);
    // Step 1 is already recorded, so steps - 1 samples remain. They fall at 0.15 s, 0.25 s and so
    // on, half a step away from the flips, where a late frame cannot change the reading.
    for (int step = 1; step < c.steps; ++step) {
      app.RunFor(0.1);
      marks.push_back(MarkedSide());
    }
    for (size_t i = 0; i < marks.size(); ++i) ASSERT_EQ(marks[i], i % 2 == 0 ? 1 : 2) << "step " << i;
    // Each wait may end up to a frame late: 31 waits, at most 31 ms.
    app.RunFor(c.seconds - 0.05 - 0.1 * (c.steps - 1) - 0.01);
    // For 15 steps the clock stands at 0.05 + 1.4 + 0.54 = 1.99 s, 10 ms before the end.
    EXPECT_TRUE(popup->isRolling) << "the last pause runs to " << c.seconds << " s";
    // This goes 50 ms past the nominal end, more than the 31 ms that late frames can add up to.
    app.RunFor(0.06);
    EXPECT_FALSE(popup->isRolling);
    EXPECT_EQ(MarkedSide(), c.endSide);
    EXPECT_EQ(level->isSelectPlayer1, c.endSide == 1);
    EXPECT_TRUE(popup->container->activeSelf()) << "the roll leaves the popup open";
  }
}

TEST_F(TwoJiverSongUIDetailTest, WhileARollRunsTheSidePlayAndRandomButtonsDoNothing) {
  // A different mode from the one play sets, so a start that slipped through during the roll would
  // show in the mode as well as in the events.
  level->gameMode = GameMode::FreePlay;
  popup->Show(*cells[0]);
  RandomUtil::Seed(SeedFor(15));
  popup->SelectRandomCharacter();
  app.RunFor(0.05);  // step 1: side 1
  // The button for the side that is not marked is pressed, as a press on the marked side would
  // prove nothing. The next step repeats this the other way round.
  popup->SelectCharacter2();
  EXPECT_EQ(MarkedSide(), 1);
  app.RunFor(0.1);  // step 2: side 2
  popup->SelectCharacter1();
  EXPECT_EQ(MarkedSide(), 2);
  popup->PlaySong();
  popup->SelectRandomCharacter();  // ignored: the roll keeps its length
  // 0.15 s have passed, so this stops at 2.05 s. A second roll begun by the ignored press would
  // still be running then.
  app.RunFor(2.0 - 0.15 + 0.05);
  EXPECT_FALSE(popup->isRolling);
  EXPECT_EQ(MarkedSide(), 1);
  EXPECT_EQ(PlayEvents(), 0);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  popup->SelectCharacter2();
  EXPECT_EQ(MarkedSide(), 2) << "the buttons work again after the roll";
  popup->PlaySong();
  EXPECT_EQ(PlayEvents(), 1);
  EXPECT_EQ(level->gameMode, GameMode::TwoJiver);
  EXPECT_FALSE(level->isSelectPlayer1) << "play starts on the marked side";
}

}  // namespace
