// tests/scripts/game-over.txt in process (the twin of the scripted run
// game_script_over): twelve wrong taps and the first three player notes let
// pass cost one point each of the 15 the health starts with, so the third
// miss empties the bar at exactly 0. The fatal decrease does not redraw the
// bar; the lose step does, so the health text reads "0" once the game-over
// screen shows. Its picture shows the player sprite at the world origin and
// Next at its full scale of 0.6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PictureProbe.h"
#include "ScriptedGame.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "hud/GameOverController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"

namespace {

using hud_test::ScriptedGame;

TEST(ScriptedGameOver, LosesAtExactlyZeroAndTheScreenShowsTheHealthTextZero) {
  ScriptedGame run("game-over.txt");
  std::string textWhenShown = "<never shown>";
  float healthWhenShown = -99;
  ASSERT_TRUE(run.Play([&] {
    GameController& g = *run.game();
    if (textWhenShown == "<never shown>" && g.gameUI->gGameOver->activeInHierarchy()) {
      textWhenShown = g.healthBar->txtHealth->text;
      healthWhenShown = g.healthBar->currentHealth;
    }
  }));
  GameController& g = *run.game();
  EXPECT_EQ(textWhenShown, "0");
  EXPECT_FLOAT_EQ(healthWhenShown, 0);
  EXPECT_EQ(g.gameState(), GameController::GameState::GAME_OVER);
  EXPECT_EQ(g.missCount, 15);
  EXPECT_FLOAT_EQ(g.healthBar->MAX_HEALTH, 30);
  EXPECT_EQ(run.app().logs().Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(run.shotFailed());
}

TEST(ScriptedGameOver, ThePictureShowsThePlayerSpriteAtTheOriginAndNextAtItsFullScale) {
  ScriptedGame run("game-over.txt");
  bool seen = false;
  ASSERT_TRUE(run.Play([&] {
    if (seen || !run.HasPicture("game-over.png")) return;
    seen = true;
    auto picture = run.Picture("game-over.png");
    GameController& g = *run.game();
    const engine::Camera* camera = g.mainCamera.get();
    auto* screen = g.gameUI->gGameOver->GetComponent<GameOverController>();
    ASSERT_TRUE(picture && camera && screen && screen->charSprite && screen->btnNext);

    // The sprite's colour fills the middle of the view and a ring around it.
    const engine::Color sprite = screen->charSprite->gameObject()->GetComponent<engine::Image>()->color;
    engine::Color shown;
    ASSERT_TRUE(hud_test::PixelAt(*picture, *camera, {0, 0, 0}, &shown));
    EXPECT_TRUE(hud_test::SameColour(shown, sprite)) << "the player sprite at the world origin";
    engine::Vec3 corners[4];
    static_cast<engine::RectTransform*>(screen->charSprite.get())->GetWorldCorners(corners);
    const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    for (float share : {0.25f, 0.75f}) {
      const engine::Vec3 inside = corners[0] + (corners[2] - corners[0]) * share;
      ASSERT_TRUE(hud_test::PixelAt(*picture, *camera, inside, &shown));
      EXPECT_TRUE(hud_test::SameColour(shown, sprite)) << "inside the sprite at " << share;
    }

    // Next: its colour runs along a row near its top edge (clear of its
    // caption) for 0.6 of the button's unscaled width.
    auto* next = static_cast<engine::RectTransform*>(screen->btnNext.get());
    EXPECT_NEAR(next->localScale().x, GameOverController::kNextScale, 1e-4f);
    const engine::Color button = next->gameObject()->GetComponent<engine::Image>()->color;
    next->GetWorldCorners(corners);  // bl, tl, tr, br, with the scale
    const engine::Vec3 row = corners[0] + (corners[1] - corners[0]) * 0.9f + (corners[3] - corners[0]) * 0.5f;
    const float left = camera->WorldToScreenPoint(corners[0]).x;
    const float right = camera->WorldToScreenPoint(corners[3]).x;
    const float unscaledWidth = (right - left) / next->localScale().x;
    const int drawn = hud_test::RowRunOf(*picture, *camera, row, button);
    EXPECT_NEAR(drawn, GameOverController::kNextScale * unscaledWidth, 3) << "unscaled " << unscaledWidth;
    EXPECT_GT(unscaledWidth, 100) << "the button is large enough for the check to tell scales apart";
  }));
  EXPECT_TRUE(seen);
}

}  // namespace
