// The story week of tests/scripts/story-week.txt played in process as the
// executable plays it: booted from "Startup" through the real registration
// on 1/60 s frames, with remote configuration turning the tutorial game
// off. Watched each frame: the result scene's week clear panel from the
// moment it shows until its continue press.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "hud/GameResultSceneController.h"
#include "modes/story/KovraWeekClear.h"
#include "save/PlayerDataPrefs.h"
#include "util/TextUtil.h"

namespace {

// Boots the game headless, lets an input script press its way through a story week, and samples
// the week clear panel before every frame. The sampling loop collects the panel's sounds, its
// texts and the coin balance on both sides of the continue press. The checks come only after the
// loop, when the script is finished and the working directory is back in place. They compare the
// samples with the saved progress and with the pictures the run left behind.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 150 * 60;  // the executable's --seconds for this run

// Gives null until the result scene's controller exists and has a week clear object. The loop asks
// again each frame instead of keeping the pointer, because scenes change during the run.
KovraWeekClear* ResultWeekClear() {
  GameResultSceneController* result = GameResultSceneController::ins.get();
  if (!result || !result->gWeekClear) return nullptr;
  return result->gWeekClear->GetComponent<KovraWeekClear>();
}

TEST(KovraWeekClearScript, AStoryWeekFromHomeEndsOnTheWeekClearPanelWhichPaysOnce) {
  engine::testing::HeadlessEngine app{kFrame};
  const std::filesystem::path pictures = app.dataFolder() / "pictures";
  std::filesystem::create_directories(pictures);
  const std::filesystem::path startFolder = std::filesystem::current_path();
  // Files written under relative names now land in this test's own data folder, where the last two
  // checks look for the pictures.
  std::filesystem::current_path(pictures);
  std::ofstream(app.dataFolder() / "remote_config.json") << R"({"IGTSGIFT": 0})";

  std::string error;
  std::optional<InputScript> script =
      InputScript::Load((std::filesystem::path(GAME_TEST_SCRIPTS_DIR) / "story-week.txt").string(), &error);
  ASSERT_TRUE(script) << error;
  InputScriptPlayer player(app.world(), std::move(*script));
  // Registration has to come before LoadScene, which finds "Startup" by name.
  RegisterGameScenes();
  GameProcessObject::Create(false);
  ASSERT_TRUE(app.LoadScene("Startup"));

  int shownAt = -1;
  int weekScore = -1;
  int coinsBefore = -1, coinsAfter = -1;
  std::string result, notice;
  std::vector<double> sounds;  // "confirmMenu" after the panel showed, in seconds
  size_t shotsSeen = 0;
  // Ends when the script is done or after 150 * 60 = 9000 frames, so a stuck script fails the done
  // check below instead of hanging.
  for (int frame = 0; frame < kMaxFrames && !player.done(); ++frame) {
    const auto& shots = app.oneShots();
    KovraWeekClear* clear = ResultWeekClear();
    const bool shown = clear && clear->gameObject()->activeInHierarchy();
    if (shown && shownAt < 0) shownAt = frame;
    if (shownAt >= 0 && coinsAfter < 0) {
      // Looks only at shots added since the previous pass. shotsSeen moves on in every pass, also
      // before the panel shows, so menu sounds from earlier scenes are not counted.
      for (size_t i = shotsSeen; i < shots.size(); ++i)
        if (shots[i].clipName == "confirmMenu") sounds.push_back((frame - shownAt) * kFrame);
      // While continue can still be pressed these values are overwritten each frame, so the ones
      // that remain are from the last frame before the press, when the texts are complete.
      if (shown && clear->btnContinue->interactable) {
        coinsBefore = PlayerDataPrefs::GetCoin();
        weekScore = LevelController::ins->weekScore;
        result = clear->txtResult->text;
        notice = clear->txtResult2->text;
      } else if (shown) {
        // The panel is still up but its button is off, so the press has happened. Setting
        // coinsAfter also closes the enclosing block, which fixes the balance at this first frame.
        coinsAfter = PlayerDataPrefs::GetCoin();
      }
    }
    shotsSeen = shots.size();
    app.RunFrame();
  }
  player.Finish();
  // Restored before the first ASSERT below, since a failing ASSERT leaves the test at once.
  std::filesystem::current_path(startFolder);
  ASSERT_TRUE(player.done()) << "the script ran to its end";
  EXPECT_FALSE(player.shotFailed());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "input script: line"), 0);

  ASSERT_GE(shownAt, 0) << "the week clear panel showed";
  ASSERT_GT(weekScore, 0);
  const std::string s = TextUtil::FormatScore(weekScore);
  // The same score appears twice because this week's score is also its best.
  EXPECT_EQ(result, "FIRST SINGER - NORMAL\nScore:" + s + " - <color=#FBEF73>High score: " + s + "</color>");
  EXPECT_EQ(notice, "<color=#FBEF73>SECOND SINGER</color>\nSong Two - Song Three");
  ASSERT_GE(sounds.size(), 3u);
  // The sounds are due 1.5, 2.0 and 2.5 seconds after the panel shows, each within three frames
  // (0.05 s). Later ones are allowed but not checked.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(sounds[i], 1.5 + 0.5 * static_cast<double>(i), 3 * kFrame) << i;
  ASSERT_GE(coinsAfter, 0) << "continue was pressed";
  EXPECT_EQ(coinsAfter - coinsBefore, 30) << "10 + 20 on normal, once";

  EXPECT_TRUE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "week1"));
  EXPECT_TRUE(PlayerDataPrefs::IsWeekUnlocked(GameMode::StoryMode, "week2"));
  EXPECT_EQ(PlayerDataPrefs::GetHighScore(GameMode::StoryMode, "week-week1"), weekScore);
  EXPECT_TRUE(std::filesystem::exists(pictures / "week-select.png"));
  EXPECT_TRUE(std::filesystem::exists(pictures / "week-clear.png"));
}

}  // namespace
