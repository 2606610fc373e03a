// The food result scene "GameResultFood": the plate and score lines against
// their bests, the best plate count stored, Replay and Home only, Home's way
// back to mode select, and no activity for a food game.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../../achievements/ActivityProbe.h"
#include "../../hud/ResultSceneFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/PreferenceStore.h"
#include "modes/food/FoodGameResultController.h"
#include "modes/food/FoodGameResultScene.h"
#include "modes/food/KovraGameResultFood.h"
#include "save/PlayerDataPrefs.h"

namespace {

using result_test::ResultSceneFixture;

// The key read back by Stored. Records written as UpdateHighScore(GameMode::Food, "disk", n) land
// under it: a best of 5 seeded that way is what the second case below reads back.
constexpr const char* kBestKey = "high_score_Food_disk";

// Sets the mode and the win before any scene exists, because the result scene reads them while it
// loads. Tests likewise fill handOver and level first and call LoadFood last.
struct FoodResult : ResultSceneFixture {
  FoodResult() {
    level->gameMode = GameMode::Food;
    handOver->gameResult = ChallengeResult::WIN;
  }
  // Two frames after the load let the panel start without reaching the first line. The controller
  // and panel are kept by base type, and panel stays null when no controller came up.
  void LoadFood() {
    app.LoadScene(std::string(SceneController::SCENE_FOOD_GAME_RESULT));
    app.RunFrames(2);
    controller = GameResultSceneController::ins.get();
    panel = controller ? controller->gGameResult->GetComponent<KovraGameResult>() : nullptr;
  }
  // Counts over the whole run so far, so the expected number grows by one with every revealed
  // line.
  int RevealSounds() {
    int count = 0;
    for (const auto& shot : app.oneShots()) count += shot.clipName == "confirmMenu";
    return count;
  }
};

// An absent key gives nullopt, which keeps "nothing was ever stored" apart from a stored 0.
std::optional<int> Stored() {
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  if (!store.HasKey(kBestKey)) return std::nullopt;
  return store.GetInt(kBestKey, -1);
}

TEST(FoodResult, ThePlatesAgainstTheirBestAndANewBestStoredBeforeTheLines) {
  struct Case {
    std::optional<int> before;
    int plates;
    int shown;
    std::optional<int> after;
  };
  // With a best of 5 and 3 plates the line reads "Disk:3 - Best : 5" and 5 stays stored; 7 plates
  // replace it on both sides. No plates and no record show 0 but must leave the key absent. That
  // last case follows one that stored 7, so it also relies on the new fixture starting without the
  // key.
  for (const Case& c : {Case{std::nullopt, 2, 2, 2}, Case{5, 3, 5, 5}, Case{5, 7, 7, 7},
                        Case{std::nullopt, 0, 0, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.plates) + " plates");
    FoodResult f;
    if (c.before) PlayerDataPrefs::UpdateHighScore(GameMode::Food, "disk", *c.before);
    f.handOver->totalDisk = c.plates;
    f.LoadFood();
    ASSERT_NE(dynamic_cast<FoodGameResultController*>(f.controller), nullptr);
    ASSERT_NE(dynamic_cast<KovraGameResultFood*>(f.panel), nullptr);
    EXPECT_EQ(f.panel->txtResult->text, "");
    // Has to come before time runs on: the text is still empty here, which shows the best doesn't
    // wait for the reveal.
    EXPECT_EQ(Stored(), c.after) << "stored before the first line";
    f.app.RunFor(1.0);
    EXPECT_EQ(f.panel->txtResult->text,
              "\nDisk:" + std::to_string(c.plates) + " - <color=#FBEF73>Best : " + std::to_string(c.shown) + "</color>");
  }
}

TEST(FoodResult, TwoLinesASecondApartWithTheModesHighScore) {
  FoodResult f;
  PlayerDataPrefs::UpdateHighScore(GameMode::Food, "mode-story", 5000);
  f.level->currentScore = 1234;
  f.handOver->totalDisk = 1;
  f.LoadFood();
  EXPECT_EQ(f.panel->gameResultText->text, FoodGameResultScene::kCaption);
  EXPECT_FALSE(f.Shown("ResultPanel/Coin")) << "a food game pays no coins";
  const std::string disk = "\nDisk:1 - <color=#FBEF73>Best : 1</color>";
  const std::string score = "\nScore:1,234 - <color=#FBEF73>High score: 5,000</color>";
  f.app.RunFor(1.0);
  EXPECT_EQ(f.panel->txtResult->text, disk);
  EXPECT_EQ(f.RevealSounds(), 1);
  f.app.RunFor(1.0);
  EXPECT_EQ(f.panel->txtResult->text, disk + score);
  EXPECT_EQ(f.RevealSounds(), 2);
  // Both lines are out after two seconds, but the panel finishes a further second later.
  EXPECT_FALSE(f.panel->isFinished);
  f.app.RunFor(1.0);
  EXPECT_TRUE(f.panel->isFinished);

  // A run above the record shows itself as the high score.
  FoodResult g;
  // No record is seeded for this run, so 777 stands on both sides of the line; a leftover 5,000
  // would show instead.
  g.level->currentScore = 777;
  g.LoadFood();
  g.app.RunFor(2.0);
  EXPECT_NE(g.panel->txtResult->text.find("\nScore:777 - <color=#FBEF73>High score: 777</color>"), std::string::npos);
}

TEST(FoodResult, OnlyReplayAndHomeAndHomeLeadsToModeSelectWithoutTheEvent) {
  FoodResult f;
  // Set so that Home has something to clear; an empty id would pass the last check without proving
  // anything.
  f.level->eventId = "EventWeek";
  f.LoadFood();
  EXPECT_TRUE(f.Shown("ResultPanel/Replay"));
  EXPECT_TRUE(f.Shown("ResultPanel/Home"));
  for (const char* hidden : {"ResultPanel/Next", "ResultPanel/UnlockAndNext", "ResultPanel/UnlockAndReplay"})
    EXPECT_FALSE(f.Shown(hidden)) << hidden;
  f.Press("ResultPanel/Home");
  ASSERT_TRUE(f.app.RunUntil([&] { return f.Scene() == "ModeSelect2"; }, 60 * 3));
  EXPECT_TRUE(f.level->eventId.empty());
}

TEST(FoodResult, NoActivityAndARevealCutShortStartsAgain) {
  FoodResult f;
  int activities = 0;
  // Listening starts before the load, so an activity sent during the scene's start would be
  // counted too.
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>&) { ++activities; });
  f.handOver->totalDisk = 3;
  f.LoadFood();
  // Stops between the first line at one second and the second at two, so the reveal is cut while
  // half done.
  f.app.RunFor(1.5);
  ASSERT_FALSE(f.panel->txtResult->text.empty());
  f.panel->gameObject()->SetActive(false);
  f.panel->gameObject()->SetActive(true);
  EXPECT_EQ(f.panel->txtResult->text, "");
  // Covers the full three seconds counted from the reactivation, with a little slack. A disk line
  // at position 0 shows that the new run began from empty text.
  f.app.RunFor(3.1);
  EXPECT_TRUE(f.panel->isFinished);
  EXPECT_EQ(f.panel->txtResult->text.find("\nDisk:3"), 0u);
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(activities, 0);
}

}  // namespace
