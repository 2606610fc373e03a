#pragma once
// The game executable's scripted run, in process: a boot straight into the
// "Game" scene without a song (BootPlayState, as `game --scene Game` makes
// it), one of the input scripts of tests/scripts/ (or one the test writes)
// played on it by the script player at the executable's frame step, frame
// by frame until the script quits. The script's pictures go to a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/BootPlayState.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "main/GameScenes.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "ui/IBeatTickListener.h"

namespace hud_test {

// Counts the music clock's beats; listed after the stage characters, so at
// a beat they have already had theirs.
class BeatProbe : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(BeatProbe)

 public:
  int beats = 0;
  void Tick(int) override { ++beats; }
};

class ScriptedGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // A script of its own, written out in the test rather than read from a file.
  struct Lines {
    std::string text;
  };

  explicit ScriptedGame(const std::string& scriptFile) : ScriptedGame(Lines{ReadScript(scriptFile)}) {}
  // `botPlay`: the game plays every note itself, as `--bot-play` makes it.
  explicit ScriptedGame(const Lines& lines, bool botPlay = false) {
    pictures_ = app_.dataFolder() / "pictures";
    std::filesystem::create_directories(pictures_);
    std::string refused;
    std::optional<InputScript> script = InputScript::Parse(WithPicturesIn(lines.text), &refused);
    if (!script) {
      ADD_FAILURE() << refused;
      return;
    }
    player_ = std::make_unique<InputScriptPlayer>(app_.world(), std::move(*script));
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level_ = engine::Ref<LevelController>(LevelController::ins.get());
    if (!level_ || !BootPlayState::Apply(*level_.get(), SceneController::SCENE_GAME, "", Difficulty::normal, botPlay)) {
      ADD_FAILURE() << "no play state for the game scene";
      return;
    }
    if (!app_.LoadScene(std::string(SceneController::SCENE_GAME))) ADD_FAILURE() << "no game scene";
  }

  // Runs frames until the script quits (or `maxFrames`), calling `eachFrame`
  // after every frame once the game controller is live; false if the
  // script never quit.
  bool Play(const std::function<void()>& eachFrame, int maxFrames = 60 * 40) {
    if (!player_) return false;
    for (int frame = 0; frame < maxFrames && !app_.backend().quitRequested(); ++frame) {
      app_.RunFrame();
      if (!game_) Attach();
      if (game_ && eachFrame) eachFrame();
    }
    player_->Finish();
    return app_.backend().quitRequested();
  }

  GameController* game() const { return game_.get(); }
  LevelController* level() const { return level_.get(); }
  Character* hero() const { return game_ ? game_->mapData->myPlayer.get() : nullptr; }
  Character* opponent() const { return game_ ? game_->mapData->opPlayer.get() : nullptr; }
  int beats() const { return beats_ ? beats_->beats : 0; }
  engine::testing::HeadlessEngine& app() { return app_; }
  bool shotFailed() const { return player_ && player_->shotFailed(); }

  bool HasPicture(const std::string& file) const { return std::filesystem::exists(pictures_ / file); }

  // A picture the script took, decoded; fails the test when missing.
  std::shared_ptr<engine::Texture2D> Picture(const std::string& file) const {
    std::string error;
    auto picture = engine::Texture2D::LoadFromFile((pictures_ / file).string(), &error);
    if (!picture) ADD_FAILURE() << file << ": " << error;
    return picture;
  }

 private:
  static std::string ReadScript(const std::string& file) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/scripts/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The script as it stands, with each `shot FILE` writing into pictures_.
  std::string WithPicturesIn(const std::string& text) const {
    std::istringstream lines(text);
    std::string out, line;
    while (std::getline(lines, line)) {
      if (line.rfind("shot ", 0) == 0) line = "shot " + (pictures_ / line.substr(5)).string();
      out += line + "\n";
    }
    return out;
  }

  void Attach() {
    GameController* game = engine::FindObjectOfType<GameController>();
    if (!game || !game->mapData || !game->mapData->myPlayer || !game->musicController) return;
    game_ = engine::Ref<GameController>(game);
    engine::GameObject* probe = engine::GameObject::New("BeatProbe");
    beats_ = engine::Ref<BeatProbe>(probe->AddComponent<BeatProbe>());
    game_->musicController->Add(engine::Ref<engine::GameObject>(probe));
  }

  engine::testing::HeadlessEngine app_{kFrame};
  std::filesystem::path pictures_;
  std::unique_ptr<InputScriptPlayer> player_;
  engine::Ref<LevelController> level_;
  engine::Ref<GameController> game_;
  engine::Ref<BeatProbe> beats_;
};

// The animator state a character is in.
inline std::string StateOf(const Character& c) {
  return c.animator ? c.animator->GetCurrentAnimatorStateInfo(0).name : std::string();
}

}  // namespace hud_test
