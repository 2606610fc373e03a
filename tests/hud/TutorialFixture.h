#pragma once
// The tutorial game in the real "Game" scene: the first-game flag on, the
// "tutorial" song in free play at the executable's frame step, either on its
// own stage "maps/tutorial" (its lessons chart) or on a test stage with a
// chart of the test's notes. When no lesson dialogue template is
// registered, a stand-in box with a script of its own takes its place.
// Taps go down on a lane at the tap area's height and up the next frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../gameplay/GameplayTestSupport.h"
#include "../gameplay/MusicFixture.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "hud/TutorialController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/GameObjectPool.h"

namespace hud_test {

using State = GameController::GameState;

inline std::string TextOf(const std::shared_ptr<engine::TextAsset>& asset) {
  return asset ? std::string(asset->text()) : std::string();
}

struct TutorialGame {
  static constexpr double kFrame = 1.0 / 60;

  engine::testing::HeadlessEngine app{kFrame};
  GameController* game = nullptr;
  TutorialController* tutorial = nullptr;

  // `notes` empty: the song's own stage.
  explicit TutorialGame(const std::vector<gameplay_test::N>& notes = {}, float songSeconds = 12) {
    // A phone: the game takes finger input.
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    if (!engine::Template::Find(std::string(TutorialController::kDialogTemplate)))
      RegisterDialogBox("The opponent sings its own notes.");
    GameProcessObject::Create(true);
    if (!notes.empty()) {
      MapData* made = TestMap::HoldNewStage("LessonStage");
      made->noteDatas = {gameplay_test::Text("lessons", gameplay_test::Chart(120, notes))};
      made->musicInst = gameplay_test::SilentClip(songSeconds);
    }
    PlayerDataPrefs::isFirstLaunchGame = true;
    LevelController::ins->StartGame(GameMode::FreePlay, "tutorial", false);
  }

  // A lesson dialogue template: a box whose script is `script` (none: a
  // box without a script of its own). Registered in the current world.
  static void RegisterDialogBox(std::optional<std::string> script) {
    engine::Template::Register(std::string(TutorialController::kDialogTemplate), [script](engine::Transform* parent) {
      engine::GameObject* box = engine::GameObject::New("tutorial-opponent-note", parent);
      auto* dialog = box->AddComponent<Dialog>();
      if (script) dialog->dialogTextAsset = gameplay_test::Text("opponent-note", *script);
      box->SetActive(false);
      return box;
    });
  }

  // Loads "Game" and runs until it plays.
  bool Start() {
    if (!app.LoadScene("Game")) return false;
    game = engine::FindObjectOfType<GameController>();
    if (!game || !app.RunUntil([&] { return game->isPlaying(); }, 600)) return false;
    tutorial = game->gameObject()->GetComponent<TutorialController>();
    return tutorial != nullptr;
  }

  engine::Vec3 LanePoint(int lane) const {
    const engine::Vec3 at{game->defaulBoxPos[static_cast<size_t>(lane)]->position().x,
                          game->tTapArea->position().y, 0};
    return game->mainCamera->WorldToScreenPoint(at);
  }

  State state() const { return game->gameState(); }

  bool RunUntilState(State wanted, int maxFrames = 60 * 15) {
    return app.RunUntil([&] { return game->gameState() == wanted; }, maxFrames);
  }

  int LessonLines(const std::string& lesson) {
    return app.logs().Count(engine::LogLevel::Info, std::string(TutorialController::kLessonLinePrefix) + lesson);
  }

  // A finger down on `lane` at the tap area's height, up the next frame.
  void Tap(int lane) {
    const engine::Vec3 screen = LanePoint(lane);
    app.TouchBegin(0, {screen.x, screen.y});
    app.RunFrame();
    app.TouchEnd(0, {screen.x, screen.y});
    app.RunFrame();
  }

  // A finger down on `lane`, held for `seconds` of play.
  void Hold(int lane, double seconds) {
    const engine::Vec3 screen = LanePoint(lane);
    app.TouchBegin(0, {screen.x, screen.y});
    app.RunFor(seconds);
    app.TouchEnd(0, {screen.x, screen.y});
    app.RunFrame();
  }

  float MusicTime() const { return game->musicController->GetCurrentTimePlay(); }

  bool RunUntilMusic(float seconds) {
    return app.RunUntil([&] { return game->isPlaying() && MusicTime() >= seconds; }, 60 * 15);
  }

  // The open lesson dialogue box, if any.
  Dialog* OpenDialog() const {
    for (Dialog* dialog : engine::FindObjectsOfType<Dialog>())
      if (dialog->gameObject()->activeInHierarchy()) return dialog;
    return nullptr;
  }

  // The hints on screen made from the template `name`.
  static int CountHints(std::string_view name) {
    int count = 0;
    for (engine::SpriteRenderer* hint : engine::FindObjectsOfType<engine::SpriteRenderer>())
      if (hint->gameObject()->name().starts_with(name)) ++count;
    return count;
  }

  // The untouched player short notes on screen.
  std::vector<BoxBase*> WaitingNotes() const {
    std::vector<BoxBase*> notes;
    for (const auto& object : game->boxSquarePool->inUseObjects)
      if (BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
          box && object->activeSelf() && !box->isTouched && !box->isOpponent)
        notes.push_back(box);
    return notes;
  }

  float LineY() const { return game->GetPerfectArea(false)->position().y; }
};

}  // namespace hud_test
