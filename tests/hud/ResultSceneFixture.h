#pragma once
// The result scene as the game registers it, loaded over a play state with
// a small catalogue (weeks of "s<week>-<n>" songs), a hand-over filled for
// one finished game, and every other scene name registered (placeholders),
// so a scene change can be told by the active scene's name.
#include <memory>
#include <string>
#include <vector>

#include "achievements/GameActivityCenter.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/DataTransaction.h"
#include "hud/GameResultScene.h"
#include "hud/GameResultSceneController.h"
#include "hud/KovraGameResult.h"

namespace result_test {

inline std::shared_ptr<Song> MakeSong(const std::string& id, int week) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->week = week;
  song->weekId = "w" + std::to_string(week);
  song->singer = "Singer" + std::to_string(week);
  song->songName = "Tune " + id;
  return song;
}

struct ResultSceneFixture {
  // `weeks` catalogue weeks of `perWeek` songs; the current song is the
  // first one until a test moves it.
  explicit ResultSceneFixture(int weeks = 2, int perWeek = 2) {
    RegisterGameScenes();
    auto catalogue = std::make_shared<SongData>();
    for (int w = 0; w < weeks; ++w)
      for (int n = 0; n < perWeek; ++n)
        catalogue->listSong.push_back(MakeSong("s" + std::to_string(w) + "-" + std::to_string(n), w));
    level = engine::World::Current()->BuildWithHooksHeld([&] {
      auto* state = engine::GameObject::New("Play state")->AddComponent<LevelController>();
      state->songData = catalogue;
      return state;
    });
    level->listSong = catalogue->listSong;
    handOver = DataTransaction::Instance();
  }

  void Play(GameMode mode, int songIndex, ChallengeResult outcome) {
    level->gameMode = mode;
    level->currentSongId = songIndex;
    handOver->gameResult = outcome;
  }

  // Loads "GameResult" and runs until the panel has had its first frame.
  void Load() {
    app.LoadScene(std::string(SceneController::SCENE_GAME_RESULT));
    app.RunFrames(2);
    controller = GameResultSceneController::ins.get();
    panel = controller->gGameResult->GetComponent<KovraGameResult>();
  }

  engine::GameObject* Find(const std::string& path) const {
    // The panel's parent is the scene's canvas; none once the scene is gone.
    GameResultSceneController* live = GameResultSceneController::ins.get();
    if (!live) return nullptr;
    engine::Transform* canvas = live->gGameResult->transform()->parent();
    engine::Transform* found = canvas->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }

  // The texts of every toast shown so far.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    if (engine::GameObject* holder = Find("Toasts"))
      for (engine::Text* text : holder->GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text);
    return texts;
  }

  std::string Scene() const { return engine::SceneManager::activeSceneName(); }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  DataTransaction* handOver = nullptr;
  GameResultSceneController* controller = nullptr;
  KovraGameResult* panel = nullptr;
};

}  // namespace result_test
