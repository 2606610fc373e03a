// The customisation run of tests/scripts/select-customisation.txt played in
// process as the executable plays it: booted from "Startup" through the
// real registration on 1/60 s frames, with remote configuration turning the
// tutorial game off and allowing a chosen map and song. Watched each frame:
// the two in-use keys the lists store, and the game scene applying the
// chosen map and music and deleting both keys once it has set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameProcessObject.h"
#include "main/GameScenes.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "devtools/RunReport.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "save/PlayerDataPrefs.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 90 * 60;  // the executable's --seconds for this run

TEST(SelectCustomisationScript, TheChosenMapAndSongAreStoredAndTheTutorialsGameAppliesBothOnce) {
  engine::testing::HeadlessEngine app{kFrame};
  const std::filesystem::path pictures = app.dataFolder() / "pictures";
  std::filesystem::create_directories(pictures);
  const std::filesystem::path startFolder = std::filesystem::current_path();
  std::filesystem::current_path(pictures);
  std::ofstream(app.dataFolder() / "remote_config.json") << R"({"IGTSGIFT": 0, "CUSTOMMOS": 1})";

  std::string error;
  std::optional<InputScript> script = InputScript::Load(
      (std::filesystem::path(GAME_TEST_SCRIPTS_DIR) / "select-customisation.txt").string(), &error);
  ASSERT_TRUE(script) << error;
  InputScriptPlayer player(app.world(), std::move(*script));
  RegisterGameScenes();
  GameProcessObject::Create(false);
  ASSERT_TRUE(app.LoadScene("Startup"));

  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  std::string mapBeforeGame, songBeforeGame;
  bool mapAppliedAndDeleted = false;
  std::optional<bool> keysLeftAtSetUp;  // as of the first frame the game plays
  for (int frame = 0; frame < kMaxFrames && !player.done(); ++frame) {
    if (engine::SceneManager::activeSceneName() == "LevelSelect2") {
      mapBeforeGame = store.GetString("MAP-InUseCharacter", "-");
      songBeforeGame = store.GetString("SONG-InUseCharacter", "-");
    }
    GameController* game = GameController::THIS.get();
    if (game && game->isUseCustomMap && game->customMapId == "song1" && !store.HasKey("MAP-InUseCharacter"))
      mapAppliedAndDeleted = true;
    if (game && game->isPlaying() && !keysLeftAtSetUp)
      keysLeftAtSetUp = store.HasKey("MAP-InUseCharacter") || store.HasKey("SONG-InUseCharacter");
    app.RunFrame();
  }
  player.Finish();
  std::filesystem::current_path(startFolder);
  ASSERT_TRUE(player.done()) << "the script ran to its end";
  EXPECT_FALSE(player.shotFailed());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "input script: line"), 0);

  EXPECT_EQ(mapBeforeGame, "song1");
  EXPECT_EQ(songBeforeGame, "song1");
  EXPECT_TRUE(mapAppliedAndDeleted) << "the game's stage set-up applies the chosen map once and deletes its key";
  ASSERT_TRUE(keysLeftAtSetUp.has_value()) << "the game played";
  EXPECT_FALSE(*keysLeftAtSetUp) << "both choices apply to one game only";
  EXPECT_EQ(RunReport::SelectionLine().value_or("none"),
            "selection: mode FreePlay song tutorial difficulty normal swap 0 player1 1 map song1 custom-map 1 music song1");
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 50) << "100 to start, 50 for song1's stage";
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("MAP-", "song1"));
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("SONG-", "song1"));
  for (const char* picture : {"charactertest.png", "maps.png", "songs.png", "game.png"})
    EXPECT_TRUE(std::filesystem::exists(pictures / picture)) << picture;
}

}  // namespace
