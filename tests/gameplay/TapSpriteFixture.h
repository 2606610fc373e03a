#pragma once
// A tappable sprite on its own: a camera at the origin (orthographic size 5
// on the 540 x 960 headless screen, so world (0, 0) is screen (270, 480) and
// one world unit is 96 pixels), a one-unit sprite there with a box collider
// and an OnTapSprite whose events are counted, scripted fingers, and
// optionally a game controller whose touch handling records whether the
// sprite's object was listed when it ran.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/OnTapSprite.h"

namespace gameplay_test {

// How often `object` is in a prevent-touch list.
inline int TimesListed(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
  int count = 0;
  for (const auto& entry : list) count += entry == object ? 1 : 0;
  return count;
}

// A controller whose touch handling notes, each frame it runs, whether an
// object is in the two prevent-touch lists at that moment.
class ListingProbeController : public GameController {
  ENGINE_COMPONENT(ListingProbeController)

 public:
  engine::Ref<engine::GameObject> watched;
  std::vector<bool> downListed;
  std::vector<bool> upListed;

  void HandleTouch() override {
    downListed.push_back(TimesListed(preventTouchDownObjects, watched.get()) == 1);
    upListed.push_back(TimesListed(preventTouchUpObjects, watched.get()) == 1);
  }
};

struct TapSpriteFixture {
  static constexpr engine::Vec2 kOnSprite{270, 480};
  static constexpr engine::Vec2 kOffSprite{270, 800};

  explicit TapSpriteFixture(engine::testing::HeadlessEngine& engine) : app(engine) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  }

  // The controller first or the sprite first decides which updates first.
  void AddGame() {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<ListingProbeController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    game->SetGameState(GameController::GameState::PAUSE_TUTORIAL);  // touch handling without spawning
    if (sprite) game->watched = engine::Ref<engine::GameObject>(sprite->gameObject());
  }
  void AddSprite() {
    engine::GameObject* object = engine::GameObject::New("Sprite");
    object->AddComponent<engine::BoxCollider2D>();
    sprite = object->AddComponent<OnTapSprite>();
    sprite->onTap.AddListener([this] { ++taps; });
    sprite->onTapUp.AddListener([this] { ++tapUps; });
    if (game) game->watched = engine::Ref<engine::GameObject>(object);
  }

  void Push(int finger, engine::TouchPhase phase, engine::Vec2 at) {
    app.world().Service<engine::InputSystem>().PushTouch(finger, phase, at, app.world().time().unscaledTime);
  }
  // Runs one frame and answers the tap and tap-up counts raised in it.
  std::pair<int, int> Frame() {
    const int tapsBefore = taps;
    const int tapUpsBefore = tapUps;
    app.RunFrame();
    return {taps - tapsBefore, tapUps - tapUpsBefore};
  }

  engine::testing::HeadlessEngine& app;
  ListingProbeController* game = nullptr;
  OnTapSprite* sprite = nullptr;
  int taps = 0;
  int tapUps = 0;
};

}  // namespace gameplay_test
