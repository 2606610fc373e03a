// The note-up game scene "GameDownToUp" as the game builds it, on song1:
// the player's notes rise from below towards the top line, and leaving a
// game goes back to mode select, even a story game of a week event.
#include <gtest/gtest.h>

#include <string>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "modes/noteup/DTUGameController.h"
#include "ui/GameObjectPool.h"

namespace {

// One headless game per instance. `app` is a member and so exists before the constructor body
// runs, which registers scenes and creates the process object before it uses LevelController::ins.
// Start must succeed before the helpers that read `game` are called.
struct NoteUpGame {
  explicit NoteUpGame(GameMode mode, const std::string& eventId = {}) {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    LevelController::ins->StartGame(mode, "song1", false);
    LevelController::ins->eventId = eventId;
  }
  bool Start() {
    if (!app.LoadScene("GameDownToUp")) return false;
    game = engine::FindObjectOfType<DTUGameController>();
    return game && app.RunUntil([&] { return game->isPlaying(); }, 600);
  }
  // The lowest player box in play below the top line, if any.
  BoxBase* RisingPlayerBox() const {
    BoxBase* lowest = nullptr;
    for (const auto& object : game->boxSquarePool->inUseObjects) {
      auto* box = object ? object->GetComponent<BoxBase>() : nullptr;
      if (!box || box->isOpponent || !object->activeSelf()) continue;
      if (box->transform()->position().y >= LineY()) continue;
      if (!lowest || box->transform()->position().y < lowest->transform()->position().y) lowest = box;
    }
    return lowest;
  }
  float LineY() const { return game->GetPerfectArea(false)->position().y; }
  static std::string Scene() { return engine::SceneManager::activeSceneName(); }

  engine::testing::HeadlessEngine app;
  DTUGameController* game = nullptr;
};

TEST(NoteUpGame, ThePlayersNotesRiseTowardsTheTopLine) {
  NoteUpGame g(GameMode::FreePlayNoteUp);
  ASSERT_TRUE(g.Start());
  EXPECT_TRUE(g.game->isNoteDownToUp);
  EXPECT_GT(g.LineY(), g.game->tTapArea->position().y) << "the hit line is the top tap area";
  BoxBase* box = nullptr;
  // The condition stores the box it finds, so the wait ends with `box` set to the one seen in that
  // very frame.
  ASSERT_TRUE(g.app.RunUntil([&] { return (box = g.RisingPlayerBox()) != nullptr; }, 600));
  const engine::Ref<BoxBase> held(box);
  const float before = box->transform()->position().y;
  g.app.RunFrames(6);
  // The box may have left play during the six frames, so the reference is tested before its
  // position is read again.
  ASSERT_TRUE(held);
  EXPECT_GT(held->transform()->position().y, before);
  EXPECT_TRUE(held->isNoteDownToUp);
}

TEST(NoteUpGame, LeavingGoesToModeSelectEvenFromAWeekEventsStoryGame) {
  for (const GameMode mode : {GameMode::FreePlayNoteUp, GameMode::StoryModeNoteUp}) {
    SCOPED_TRACE(ToString(mode));
    NoteUpGame g(mode, "evt");
    // Gives the event id a scene of its own. Leaving for the event would then be possible, and
    // arriving in ModeSelect2 is a real choice between the two.
    engine::SceneRegistry::Register("evt", [] {});
    ASSERT_TRUE(g.Start());
    g.game->GoToHome();
    // Thirty frames are about half a second, well inside the delay, so the game scene must still
    // be active.
    g.app.RunFrames(30);
    EXPECT_EQ(NoteUpGame::Scene(), "GameDownToUp") << "the leave waits 1 s";
    EXPECT_TRUE(g.app.RunUntil([] { return NoteUpGame::Scene() == "ModeSelect2"; }, 600)) << NoteUpGame::Scene();
  }
}

}  // namespace
