#pragma once
// A game controller on the music clock with a small stage of animated
// characters under its `background`: the player "Hero", the opponent
// "Rival" and the companion "Gf", each with a stand-in ("Hero2", "Rival2",
// "Gf2", inactive) in its role's list. Characters have the clips and
// states "idle" and "sing2".
#include <memory>
#include <string>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/EventItem.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"

namespace gameplay_test {

inline Character* AnimatedCharacter(const std::string& name, bool hero, engine::Transform* parent) {
  Character* character = NewCharacter(name, hero, parent);
  auto controller = engine::AnimatorController::FromString(
      R"({"name": "Poses", "defaultState": "idle", "clips": [{"name": "idle", "length": 1}, {"name": "sing2", "length": 0.5}],
          "states": [{"name": "idle"}, {"name": "sing2"}]})");
  character->animator = engine::Ref<engine::Animator>(character->gameObject()->AddComponent<engine::Animator>(controller));
  character->LoadSpriteRenderer();
  return character;
}

inline bool Plays(const Character* character, const char* state) {
  return character && character->animator && character->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

struct ChartEventStage {
  explicit ChartEventStage(engine::testing::HeadlessEngine& engine) : music(engine), app(engine) {
    game = music.game;
    engine::GameObject* background = engine::GameObject::New("Background");
    stage = engine::GameObject::New("EventStage", background->transform())->AddComponent<MapData>();
    engine::Transform* place = stage->transform();
    hero = AnimatedCharacter("Hero", true, place);
    rival = AnimatedCharacter("Rival", false, place);
    gf = AnimatedCharacter("Gf", false, place);
    hero2 = AnimatedCharacter("Hero2", true, place);
    rival2 = AnimatedCharacter("Rival2", false, place);
    gf2 = AnimatedCharacter("Gf2", false, place);
    for (Character* standIn : {hero2, rival2, gf2}) standIn->gameObject()->SetActive(false);
    stage->myPlayer = engine::Ref<Character>(hero);
    stage->opPlayer = engine::Ref<Character>(rival);
    stage->companionPlayer = engine::Ref<Character>(gf);
    stage->myPlayers = {engine::Ref<Character>(hero), engine::Ref<Character>(hero2)};
    stage->opPlayers = {engine::Ref<Character>(rival), engine::Ref<Character>(rival2)};
    stage->companionPlayers = {engine::Ref<Character>(gf), engine::Ref<Character>(gf2)};
    game->mapData = engine::Ref<MapData>(stage);
    game->background = engine::Ref<engine::GameObject>(background);
    game->baseMapScale = 1;
    app.RunFrame();
  }

  // Runs a chart event of `name` with its three values, as the bus hands it on.
  void Run(const std::string& name, const std::string& a = {}, const std::string& b = {},
           const std::string& c = {}, const std::string& tag = {}) {
    Kovra::NoteEventItem item(7, tag, name, a, b, c, true, GameEventPoint::DATA_MUSIC_TRIGGER, 1);
    game->HandleEvent(item);
  }

  // Loads a song on this stage: its chart and a silent clip of `seconds`.
  void Load(const std::string& chart, float seconds) {
    stage->noteDatas = {Text("chart", chart)};
    stage->musicInst = SilentClip(seconds);
    music.stage = stage;
    music.Load(chart, seconds);
  }

  engine::Transform* background() const { return game->background->transform(); }

  MusicFixture music;
  engine::testing::HeadlessEngine& app;
  GameController* game = nullptr;
  MapData* stage = nullptr;
  Character *hero = nullptr, *rival = nullptr, *gf = nullptr;
  Character *hero2 = nullptr, *rival2 = nullptr, *gf2 = nullptr;
};

}  // namespace gameplay_test
