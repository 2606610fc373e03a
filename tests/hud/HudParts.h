#pragma once
// What the HUD's pieces need of a game, for the HUD tests and the HUD
// benchmark: a bare running game controller with a stage, a health bar
// with every part its redraw touches, and stage characters with the three
// faces the bar shows.
#include <memory>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"

namespace hud_test {

// The scene's game (GameStatic) with an empty stage; no music clock, so
// its set-up does nothing.
inline GameController* BareGame() {
  engine::GameObject* root = engine::GameObject::New("Game");
  auto* game = root->AddComponent<GameController>();
  root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
  game->mapData = engine::Ref<MapData>(engine::GameObject::New("Stage")->AddComponent<MapData>());
  return game;
}

// On a canvas of its own: fill, slider, both icons (40 x 40) and the text.
inline HealthBar* BuildHealthBar() {
  engine::Canvas* canvas = engine::NewCanvas("HUD");
  engine::GameObject* object = engine::NewUIObject("HealthBar", canvas->transform(), {460, 28});
  auto* bar = object->AddComponent<HealthBar>();
  bar->fillImage = engine::NewUIObject("Fill", object->transform(), {460, 28})->AddComponent<engine::Image>();
  bar->iconSlider = engine::NewUIObject("Slider", object->transform(), {460, 28})->AddComponent<engine::Slider>();
  bar->myIcon = engine::NewUIObject("MyIcon", object->transform(), {40, 40})->AddComponent<engine::Image>();
  bar->opIcon = engine::NewUIObject("OpIcon", object->transform(), {40, 40})->AddComponent<engine::Image>();
  bar->txtHealth = engine::NewLabel("Health", object->transform(), {80, 28}, {}, "", 20);
  return bar;
}

inline Character* CharacterWithFaces(const char* name, engine::Transform* parent,
                                     std::shared_ptr<engine::Sprite> normal, std::shared_ptr<engine::Sprite> die,
                                     std::shared_ptr<engine::Sprite> full) {
  auto* character = engine::GameObject::New(name, parent)->AddComponent<Character>();
  character->icon = std::move(normal);
  character->iconDie = std::move(die);
  character->iconFull = std::move(full);
  return character;
}

}  // namespace hud_test
