// The chosen characters on the real "Game" scene with song1: the hero and
// the companion (in the place of song1's stage companion) stay for the next
// game, the opponent applies once, and an unknown id keeps the stage's own
// character.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "devtools/RunReport.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"

namespace {

// Plays song1 with characters chosen through the preference store and checks who ends up on the
// stage. SetUp creates the process object, which the tests need for LevelController, and Play then
// takes one game from StartGame to isStarted. The store is shared by successive Play calls, which
// is how a test tells a lasting choice from a one-time one. Choices have to be stored before Play,
// since they are applied while the game sets itself up.
class GameRoles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    ASSERT_NE(LevelController::ins.get(), nullptr);
    LevelController::ins->gameDifficultMode = Difficulty::normal;
  }
  engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }
  // One game of song1 up to its countdown.
  GameController* Play() {
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    EXPECT_TRUE(app_.LoadScene("Game"));
    app_.RunFrame();
    GameController* game = engine::FindObjectOfType<GameController>();
    EXPECT_NE(game, nullptr);
    // ASSERT macros need a function returning void, so this one records the failure with EXPECT
    // and returns null; callers assert on the result.
    if (!game) return nullptr;
    // Gives up after 3000 frames. The sleep of a millisecond per frame leaves real time for work
    // that does not advance with the frame count.
    for (int i = 0; i < 3000 && !game->isStarted; ++i) {
      app_.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(game->isStarted);
    return game;
  }

  engine::testing::HeadlessEngine app_{1.0 / 60.0};
};

TEST_F(GameRoles, TheHeroAndCompanionStayAndTheOpponentAppliesOnce) {
  // The hero uses the bare key, while the opponent and the companion put "OP-" and "GF-" in front
  // of it.
  Store().SetString("InUseCharacter", "hero-azure");
  Store().SetString("OP-InUseCharacter", "opponent-lime");
  Store().SetString("GF-InUseCharacter", "companion-lime");
  GameController* game = Play();
  ASSERT_NE(game, nullptr);
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  // Compares pointers, so the player must hold the very resource that the selection hands out, not
  // an equal one.
  EXPECT_EQ(game->mapData->myPlayer->characterResource, selected->Hero());
  EXPECT_EQ(game->mapData->opPlayer->characterResource, selected->Opponent());
  EXPECT_FALSE(Store().HasKey("OP-InUseCharacter")) << "deleted after the set-up";
  ASSERT_NE(game->mapData->companionPlayer, nullptr);
  EXPECT_EQ(game->mapData->companionPlayer->characterResource, selected->Companion());
  EXPECT_EQ(RunReport::CosmeticsLine(*game),
            "cosmetics: hero hero-azure companion companion-lime opponent opponent-lime note default-note healthbar "
            "stage");

  // Nothing is stored again before this second game: the hero and companion keys are still there,
  // but the opponent's was deleted, so the report falls back to "stage".
  game = Play();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(RunReport::CosmeticsLine(*game),
            "cosmetics: hero hero-azure companion companion-lime opponent stage note default-note healthbar stage");
  // A null resource means that the stage's own character plays.
  EXPECT_EQ(game->mapData->opPlayer->characterResource, nullptr);
}

TEST_F(GameRoles, AnUnknownHeroKeepsTheStagesCharacter) {
  Store().SetString("InUseCharacter", "nobody");
  GameController* game = Play();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->appliedCosmetics.hero, "stage");
  EXPECT_EQ(game->mapData->myPlayer->characterResource, nullptr);
  // The stage's character must also stay visible, not be hidden for a replacement that never
  // comes.
  EXPECT_TRUE(game->mapData->myPlayer->gameObject()->activeSelf());
}

}  // namespace
