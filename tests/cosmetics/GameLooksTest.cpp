// The game scene in the picked looks: the note theme's tap area in its
// stored colour and the picked health bar in place of the stage's.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/TapAreaController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "save/PlayerDataPrefs.h"

namespace {

// Stores a note theme, its colour and a health bar as the player's picks, starts song1 and checks
// that the running game wears them. The picks must be stored before the scene loads, because the
// game is dressed while it sets itself up. Once the game allows a start, the test reads the tap
// area's first layer and then the health bar, its siblings and the start list.
TEST(GameLooks, NeonInMagentaAndBarRedStandInTheGame) {
  engine::testing::HeadlessEngine app;
  RegisterGameScenes();
  GameProcessObject::Create(true);
  // The flag is static and outlives this test, so the last statement puts it back to 0.
  GameConstants::CUSTOM_HEALTH_BAR_ENABLE = 1;
  engine::PreferenceStore::Default().SetString("NOTE-InUseCharacter", "neon");
  PlayerDataPrefs::SetNoteColor("neon", {1, 0, 1, 1});
  engine::PreferenceStore::Default().SetString("healthbar-InUseCharacter", "bar-red");
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene("Game"));
  // THIS is tested first because it can still be null while the scene sets itself up.
  ASSERT_TRUE(app.RunUntil([] { return GameController::THIS && GameController::THIS->isStartAllowed; }, 120));
  GameController& game = *GameController::THIS;

  const auto* lanes = game.tTapArea->gameObject()->GetComponent<TapAreaController>();
  ASSERT_NE(lanes, nullptr);
  for (const auto& lane : lanes->sNotesLayer1) {
    ASSERT_TRUE(lane);
    EXPECT_FLOAT_EQ(lane->color.r, 1);
    EXPECT_FLOAT_EQ(lane->color.g, 0);
    EXPECT_FLOAT_EQ(lane->color.b, 1);
    EXPECT_FLOAT_EQ(lane->color.a, 1) << "the lane's own alpha";
  }

  HealthBar* bar = game.healthBar.get();
  ASSERT_NE(bar, nullptr);
  // rfind with position 0 matches only at the start, so the name may carry a suffix after
  // "bar-red".
  EXPECT_EQ(bar->gameObject()->name().rfind("bar-red", 0), 0u) << bar->gameObject()->name();
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 30);
  // The game opens at half health: 15 of 30.
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
  // The stage's bar stood beside the new one, under the same parent.
  engine::Transform* hud = bar->transform()->parent();
  ASSERT_NE(hud, nullptr);
  int bars = 0;
  // Counts bars among the direct children of the shared parent; 2 would mean the stage's own bar
  // was left standing.
  for (int i = 0; i < hud->childCount(); ++i)
    if (hud->GetChild(i)->gameObject()->GetComponent<HealthBar>()) ++bars;
  EXPECT_EQ(bars, 1) << "the stage's own bar is gone";
  const auto& start = game.gameUI->listStartGame;
  // The new bar must also be in the list the game UI keeps for the start, compared by object
  // identity.
  EXPECT_NE(std::find_if(start.begin(), start.end(), [&](const auto& entry) { return entry.get() == bar->gameObject(); }),
            start.end());
  GameConstants::CUSTOM_HEALTH_BAR_ENABLE = 0;
}

}  // namespace
