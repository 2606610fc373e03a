#pragma once
// A game controller whose scoring and health rules are driven directly: a
// probe controller that counts its pre-game-over starts and hands out one
// rating popup, the HUD's health bar (its death event wired to the
// controller as set-up wires it) and info line, the play state, a stage
// whose player records its miss poses, and a song player whose music time
// a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/MusicPlayer.h"

namespace gameplay_test {

class ProbeGame : public GameController {
  ENGINE_COMPONENT(ProbeGame)

 public:
  int preGameOvers = 0;
  engine::Ref<TextScoreBonusEffect> popup;
  void PreGameOver() override { ++preGameOvers; }
  TextScoreBonusEffect* TakeRatingEffect() override { return popup.get(); }
};

class MissPoseCharacter : public Character {
  ENGINE_COMPONENT(MissPoseCharacter)

 public:
  std::vector<int> missLanes;
  void MissNote(int lane) override { missLanes.push_back(lane); }
};

struct PlayRulesFixture {
  explicit PlayRulesFixture(engine::testing::HeadlessEngine& engine) : app(engine) {
    level = MakePlayState();
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<ProbeGame>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);

    stage = NewStage();
    hero = engine::GameObject::New("MissPoseHero", stage->transform())->AddComponent<MissPoseCharacter>();
    stage->myPlayer = engine::Ref<Character>(hero);
    game->mapData = engine::Ref<MapData>(stage);

    popup = RatingPopupTemplate::Dress(*engine::GameObject::New("Popup"));
    game->popup = engine::Ref<TextScoreBonusEffect>(popup);

    bar = engine::GameObject::New("HealthBar")->AddComponent<HealthBar>();
    game->healthBar = engine::Ref<HealthBar>(bar);
    engine::Ref<GameController> self(game);
    listening.push_back(bar->onDie.Add([self] {
      if (self) self->PreGameOver();
    }));
    hud = engine::GameObject::New("HUD")->AddComponent<GameUI>();
    hud->textInfo = engine::GameObject::New("Info", hud->transform())->AddComponent<engine::Text>();
    game->gameUI = engine::Ref<GameUI>(hud);
    app.RunFrame();  // the bar takes its per-hit ratio before its first frame

    // The song player comes after the controller's first frame, so its
    // set-up has no song to load.
    engine::GameObject* music = engine::GameObject::New("Music", root->transform());
    player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<MusicController>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    game->musicController = engine::Ref<MusicController>(clock);
    player->audioSource->set_clip(SilentClip(30));
    SetHealth(15, 30);
  }

  void SetHealth(float health, float maximum) {
    bar->MAX_HEALTH = maximum;
    bar->currentHealth = health;
  }
  void SetMusicTime(float seconds) { player->audioSource->set_time(seconds); }
  float VocalVolume() const { return player->voiceSource->volume(); }
  const std::string& InfoLine() const { return hud->textInfo->text; }
  BoxBase* NewBox(bool opponent) {
    auto* box = engine::GameObject::New(opponent ? "OpponentBox" : "PlayerBox")->AddComponent<BoxBase>();
    box->isOpponent = opponent;
    return box;
  }

  engine::testing::HeadlessEngine& app;
  LevelController* level = nullptr;
  ProbeGame* game = nullptr;
  MapData* stage = nullptr;
  MissPoseCharacter* hero = nullptr;
  TextScoreBonusEffect* popup = nullptr;
  HealthBar* bar = nullptr;
  std::vector<engine::Subscription> listening;
  GameUI* hud = nullptr;
  MusicPlayer* player = nullptr;
  MusicController* clock = nullptr;
};

// The base of the tests of these rules: an engine and the fixture in it.
class PlayRulesTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;
  PlayRulesFixture f_{app_};
  GameController& game_ = *f_.game;
};

}  // namespace gameplay_test
