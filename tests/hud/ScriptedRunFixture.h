#pragma once
// One of the executable's input scripts (tests/scripts/) played in process on
// the game's own scenes: "song1" on normal in free play, started as the
// executable starts a boot into "Game", on the executable's 1/60 s frames.
// Every frame, before it runs, the fixture hands the world to an observer,
// so a test can note what the run looked like at the moments it cares about.
// The run's pictures go to a folder of its own, removed at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace hud_test {

class ScriptedRunFixture {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // The executable's --seconds for these runs.
  static constexpr int kMaxFrames = 90 * 60;

  explicit ScriptedRunFixture(const std::string& scriptName)
      : pictures_(std::filesystem::temp_directory_path() /
                  ("scripted-run-" + scriptName + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)))),
        startFolder_(std::filesystem::current_path()) {
    const std::filesystem::path script = std::filesystem::path(GAME_TEST_SCRIPTS_DIR) / (scriptName + ".txt");
    std::string error;
    std::optional<InputScript> loaded = InputScript::Load(script.string(), &error);
    if (!loaded) {
      ADD_FAILURE() << error;
      return;
    }
    std::filesystem::create_directories(pictures_);
    std::filesystem::current_path(pictures_);
    player_ = std::make_unique<InputScriptPlayer>(app.world(), std::move(*loaded));
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
    level->gameDifficultMode = Difficulty::normal;
    level->StartGame(GameMode::FreePlay, "song1", false);
  }

  ~ScriptedRunFixture() {
    std::error_code ignored;
    std::filesystem::current_path(startFolder_, ignored);
    std::filesystem::remove_all(pictures_, ignored);
  }

  // Loads "Game" and runs frames until the script has run its last line
  // (its `quit`), calling `observe` before each frame; false if it never
  // got there.
  bool Run(const std::function<void()>& observe) {
    if (!player_ || !app.LoadScene("Game")) return false;
    for (int frame = 0; frame < kMaxFrames && !player_->done(); ++frame) {
      observe();
      app.RunFrame();
    }
    player_->Finish();
    return player_->done() && !player_->shotFailed();
  }

  bool PictureWritten(const std::string& file) const {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(pictures_ / file, missing);
    return !missing && size > 0;
  }

  // The live game controller, or none (another scene).
  static GameController* Game() { return engine::FindObjectOfType<GameController>(); }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = engine::Find(path);
    return object && object->activeInHierarchy();
  }
  static bool OnScene(std::string_view name) { return engine::SceneManager::activeSceneName() == name; }

  engine::testing::HeadlessEngine app{kFrame};
  LevelController* level = nullptr;

 private:
  std::filesystem::path pictures_;
  std::filesystem::path startFolder_;
  std::unique_ptr<InputScriptPlayer> player_;
};

}  // namespace hud_test
