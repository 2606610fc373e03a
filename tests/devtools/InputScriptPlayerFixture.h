#pragma once
// The input script player's test fixture: a headless world, a script played
// on it, and a game controller with what a tap needs; beside it, a recorder
// of the touches that begin and end, and a music clock the test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"

namespace devtools_test {

// Every touch that begins or ends, as "<frame> f<finger> <phase> <where>".
class TouchRecorder : public engine::Component {
  ENGINE_COMPONENT(TouchRecorder)

 public:
  std::vector<engine::Vec2> places;       // screen points to name
  std::vector<std::string> placeNames;
  std::vector<std::string> events;
  int frame = 0;

  void Update() override {
    ++frame;
    for (const engine::Touch& touch : engine::Input::touches()) {
      if (touch.phase == engine::TouchPhase::Stationary || touch.phase == engine::TouchPhase::Moved) continue;
      std::string where = "elsewhere";
      for (size_t i = 0; i < places.size(); ++i)
        if (std::fabs(places[i].x - touch.position.x) < 0.01f && std::fabs(places[i].y - touch.position.y) < 0.01f)
          where = placeNames[i];
      events.push_back(std::to_string(frame) + " f" + std::to_string(touch.fingerId) + " " +
                       (touch.phase == engine::TouchPhase::Began ? "down " : "up ") + where);
    }
  }
};

// A music clock whose time the test sets.
class SetMusicTime : public MusicController {
  ENGINE_COMPONENT(SetMusicTime)

 public:
  float now = 0;
  float GetCurrentTimePlay() override { return now; }
};

inline constexpr float kLaneX[4] = {-3, -1, 1, 3};
inline constexpr float kTapAreaY = -2.9f;

class InputScriptPlayerTest : public ::testing::Test {
 protected:
  void Play(const std::string& text) {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << error;
    player_ = std::make_unique<InputScriptPlayer>(app_.world(), std::move(*script));
  }

  // A game controller with what a tap needs: a camera, the four lane points
  // and the tap area; it waits in PREPARING and its notes never move.
  GameController* Controller() {
    auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = engine::GameObject::New("Game");
    auto* game = root->AddComponent<GameController>();
    game->mainCamera = camera;
    for (int lane = 0; lane < 4; ++lane) {
      engine::Transform* point = engine::GameObject::New("Lane" + std::to_string(lane), root->transform())->transform();
      point->set_localPosition({kLaneX[lane], 5.9f, 0});
      game->defaulBoxPos[lane] = point;
    }
    engine::Transform* area = engine::GameObject::New("TapArea", root->transform())->transform();
    area->set_localPosition({0, kTapAreaY, 0});
    game->tTapArea = area;
    game->timeWaitBeforStart = 1000000;
    camera_ = camera;
    return game;
  }

  engine::Vec2 LaneOnScreen(int lane) const {
    const engine::Vec3 p = camera_->WorldToScreenPoint({kLaneX[lane], kTapAreaY, 0});
    return {p.x, p.y};
  }

  bool QuitAsked() { return app_.backend().quitRequested(); }

  engine::testing::HeadlessEngine app_;
  engine::Camera* camera_ = nullptr;
  std::unique_ptr<InputScriptPlayer> player_;
};

}  // namespace devtools_test
