// A tappable sprite over the lanes in the "Game" scene keeps the finger that
// taps it from pressing, holding and releasing the lanes under it until the
// finger lifts: from the tap frame on when the sprite updates before the
// controller, from the next frame when it updates after it (the stage's own
// button, made with the stage after the controller). The scene is the
// game's own builder with its controller replaced by a copy that counts the
// lane queries of its touch handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EasyGameScene.h"
#include "ReplacedControllerScene.h"
#include "TapSpriteFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/fx/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/OnTapSprite.h"

namespace {

using engine::TouchPhase;
using gameplay_test::TimesListed;

// Lane queries of one frame's touch handling, by kind.
struct Queries {
  int presses = 0;
  int holds = 0;
  int releases = 0;
  bool operator==(const Queries&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Queries& q) {
  return out << "{press " << q.presses << ", hold " << q.holds << ", release " << q.releases << "}";
}

class LaneQueryController : public GameController {
  ENGINE_COMPONENT(LaneQueryController)

 public:
  LaneQueryController() = default;
  explicit LaneQueryController(const GameController& built) : GameController(built) {}

  Queries queries;

  const std::vector<engine::Ref<BoxBase>>& GetBoxesNearPerfectArea(engine::Vec3 point, bool forHold,
                                                                  bool includeTouched) override {
    if (forHold) {
      ++queries.holds;
    } else if (includeTouched) {
      ++queries.releases;
    } else {
      ++queries.presses;
    }
    return GameController::GetBoxesNearPerfectArea(point, forHold, includeTouched);
  }
};

enum class Target { Lanes, StageButton, EarlierSprite };

struct Case {
  const char* name;
  Target target;
  Queries tap, rest, slide, lift;  // the frames of one finger
};

TEST(GameSceneTapSprite, TheSpriteOverTheLanesKeepsItsFingerFromThemUntilItLifts) {
  const Case cases[] = {
      {"a finger on the lanes away from any sprite", Target::Lanes, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}},
      {"the stage's button, updating after the controller", Target::StageButton, {1, 0, 0}, {}, {}, {}},
      {"a sprite updating before the controller", Target::EarlierSprite, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app(1.0 / 60);
    engine::Platform::Get().isMobile = true;
    // Made before the scene, kept across its load: it updates first.
    engine::GameObject* earlier = engine::GameObject::New("EarlierSprite");
    earlier->AddComponent<engine::BoxCollider2D>();
    earlier->AddComponent<OnTapSprite>();
    engine::DontDestroyOnLoad(earlier);
    gameplay_test::StartEasySong1();
    // After the game's own registration, so it replaces its "Game".
    gameplay_test::RegisterGameSceneWith<LaneQueryController>("Game");
    auto* game = dynamic_cast<LaneQueryController*>(gameplay_test::LoadGameScene(app));
    ASSERT_NE(game, nullptr);
    // After the stage's zoom, before its shake: the stage rests.
    ASSERT_TRUE(app.RunUntil(
        [&] { return game->isPlaying() && game->musicController->GetCurrentTimePlay() >= 2.2f; }, 60 * 20));

    engine::GameObject* button = game->mapData->transform()->Find("LaneTapButton")->gameObject();
    const engine::Vec3 buttonAt = button->GetComponent<engine::BoxCollider2D>()->bounds().center;
    earlier->transform()->set_position(buttonAt + engine::Vec3{0, 1.2f, 0});
    const engine::Vec3 world = c.target == Target::StageButton     ? buttonAt
                               : c.target == Target::EarlierSprite ? earlier->transform()->position()
                                                                   : buttonAt + engine::Vec3{0, 2.4f, 0};
    const engine::Vec3 screen = game->mainCamera->WorldToScreenPoint(world);
    const engine::Vec2 at{screen.x, screen.y};
    engine::GameObject* sprite = c.target == Target::StageButton ? button : earlier;

    auto frame = [&](TouchPhase phase, engine::Vec2 point, const char* what, Queries expected) {
      if (phase != TouchPhase::Stationary)
        app.world().Service<engine::InputSystem>().PushTouch(0, phase, point, app.world().time().unscaledTime);
      game->queries = {};
      app.RunFrame();
      EXPECT_EQ(game->queries, expected) << what;
    };
    frame(TouchPhase::Began, at, "the tap frame", c.tap);
    const bool listed = c.target != Target::Lanes;
    EXPECT_EQ(TimesListed(game->preventTouchDownObjects, sprite), listed ? 1 : 0);
    EXPECT_EQ(TimesListed(game->preventTouchUpObjects, sprite), listed ? 1 : 0);
    frame(TouchPhase::Stationary, at, "the finger rests", c.rest);
    frame(TouchPhase::Moved, at + engine::Vec2{4, 0}, "it slides on the sprite", c.slide);
    frame(TouchPhase::Ended, at + engine::Vec2{4, 0}, "it lifts", c.lift);
    EXPECT_TRUE(game->preventTouchDownObjects.empty()) << "left once the finger lifted";
    EXPECT_TRUE(game->preventTouchUpObjects.empty()) << "left once the finger lifted";
  }
}

}  // namespace
