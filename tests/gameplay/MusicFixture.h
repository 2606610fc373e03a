#pragma once
// A game's music clock on its own: a game controller with its GameStatic, a
// song player and a music controller, and a stage whose chart is given as
// text and whose instrumental is a generated silent clip.
#include <memory>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "app/GameStatic.h"
#include "catalogue/Song.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"

namespace gameplay_test {

inline std::shared_ptr<engine::AudioClip> SilentClip(float seconds) {
  constexpr int kRate = 8000;
  return engine::AudioClip::Create("silence", static_cast<int>(seconds * kRate), 1, kRate);
}

struct MusicFixture {
  explicit MusicFixture(engine::testing::HeadlessEngine& engine) : app(engine) {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    engine::GameObject* music = engine::GameObject::New("Music", root->transform());
    player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<MusicController>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    game->musicController = engine::Ref<MusicController>(clock);
    stage = NewStage();
    game->mapData = engine::Ref<MapData>(stage);
  }

  // Loads `song` (id "fixture" when none) with `chart` and a clip of
  // `seconds`, and waits for the audio.
  void Load(const std::string& chart, float seconds, std::shared_ptr<Song> song = nullptr) {
    if (!song) {
      song = std::make_shared<Song>();
      song->id = "fixture";
    }
    stage->noteDatas = {Text("chart", chart)};
    stage->musicInst = SilentClip(seconds);
    clock->Init(song, game);
    clock->LoadMusic(song);
    app.RunUntil([&] { return clock->CanStartGame(); }, 10);
  }

  engine::testing::HeadlessEngine& app;
  GameController* game = nullptr;
  MusicPlayer* player = nullptr;
  MusicController* clock = nullptr;
  MapData* stage = nullptr;
};

}  // namespace gameplay_test
