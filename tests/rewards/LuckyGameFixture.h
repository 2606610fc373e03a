#pragma once
// A small game for the lucky items: a controller with the four lanes at
// x -2.4, -0.8, 0.8 and 2.4, a note speed, a music clock, a main camera and
// a HUD health bar on an overlay canvas, all reachable through GameStatic.
// The shared generator is seeded per world.
#include <array>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "hud/HealthBar.h"
#include "media/MusicPlayer.h"
#include "util/RandomUtil.h"

namespace lucky_test {

struct LuckyGame {
  static constexpr std::array<float, 4> kLaneX{-2.4f, -0.8f, 0.8f, 2.4f};

  explicit LuckyGame(engine::testing::HeadlessEngine& engine, bool withBar = true) : app(engine) {
    RandomUtil::Seed(7);
    camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.69f;
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    game->mainCamera = engine::Ref<engine::Camera>(camera);
    game->boxSpeed = 5;
    for (size_t lane = 0; lane < 4; ++lane) {
      engine::Transform* point = engine::GameObject::New("Lane", root->transform())->transform();
      point->set_position({kLaneX[lane], 5.9f, 0});
      game->defaulBoxPos[lane] = point;
    }
    engine::GameObject* music = engine::GameObject::New("Music", root->transform());
    auto* player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<MusicController>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    game->musicController = engine::Ref<MusicController>(clock);
    if (withBar) {
      engine::Canvas* canvas = engine::NewCanvas("HUD");
      engine::GameObject* barObject = engine::NewUIObject("HealthBar", canvas->transform(), {300, 30}, {0, 400});
      bar = barObject->AddComponent<HealthBar>();
      game->healthBar = engine::Ref<HealthBar>(bar);
    }
  }

  // Where the items meet the bar: its right end at its pivot's height, in
  // the world 110 units in front of the camera.
  engine::Vec3 Anchor() const {
    const engine::RectTransform* rect = bar->gameObject()->rectTransform();
    const engine::Vec3 end = rect->TransformPoint({rect->rect().xMax(), 0, 0});
    return camera->ScreenToWorldPoint({end.x, rect->position().y, 110});
  }

  engine::testing::HeadlessEngine& app;
  engine::Camera* camera = nullptr;
  GameController* game = nullptr;
  MusicController* clock = nullptr;
  HealthBar* bar = nullptr;
};

}  // namespace lucky_test
