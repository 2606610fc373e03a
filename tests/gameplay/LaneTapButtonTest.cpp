// The built-in stage "maps/song1-easy" in the game scene through the game's
// own registration: its tappable button lies across the four lanes below
// the press line wherever the stage moves, and a touch on it lists the
// button in the controller's prevent-touch lists.
#include <gtest/gtest.h>

#include "EasyGameScene.h"
#include "TapSpriteFixture.h"
#include "engine/core/Objects.h"
#include "engine/fx/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/OnTapSprite.h"

namespace {

TEST(LaneTapButton, TheEasyStagesButtonCoversTheLanesAndATouchOnItIsListed) {
  engine::testing::HeadlessEngine app{1.0 / 60.0};
  GameController* game = gameplay_test::LoadEasySong1(app);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return game->isPlaying(); }, 900));
  OnTapSprite* button = engine::FindObjectOfType<OnTapSprite>();
  ASSERT_NE(button, nullptr);
  const auto* collider = button->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr) << "the prevent check reads a box collider";
  EXPECT_TRUE(button->isPreventTouchNoteBehide);

  for (int check = 0; check < 12; ++check) {  // six seconds of focus moves
    const engine::Bounds bounds = collider->bounds();
    EXPECT_LT(bounds.max().y, 0) << "below the press line, at check " << check;
    for (const auto& lane : game->defaulBoxPos) {
      EXPECT_LT(bounds.min().x, lane->position().x) << "check " << check;
      EXPECT_GT(bounds.max().x, lane->position().x) << "check " << check;
    }
    app.RunFrames(30);
  }

  const engine::Vec3 at = game->defaulBoxPos[1]->position();
  const engine::Vec3 screen = game->mainCamera->WorldToScreenPoint({at.x, collider->bounds().center.y, 0});
  auto& input = app.world().Service<engine::InputSystem>();
  input.PushTouch(0, engine::TouchPhase::Began, {screen.x, screen.y}, app.world().time().unscaledTime);
  app.RunFrame();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(gameplay_test::TimesListed(game->preventTouchDownObjects, button->gameObject()), 1) << "frame " << frame;
    EXPECT_EQ(gameplay_test::TimesListed(game->preventTouchUpObjects, button->gameObject()), 1) << "frame " << frame;
    app.RunFrame();
  }
}

}  // namespace
