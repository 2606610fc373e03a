// The whole tutorial on the tutorial song's own stage and lessons chart:
//   2.0 lane 0  tap lesson, tapped
//   3.0 lane 1  tap lesson again (left untouched), tapped
//   4.5 lane 2  the opponent's note (shown once the tap lesson is passed)
//   6.0 lane 3  long note, 1 s
//   8.0 lane 0, 8.5 lane 2, 9.0 lane 1: the wrong-tap lesson on a tap of the
//               empty lane 3 while the 8.0 note is at the line
// then the win dialogue and the way home.
#include <gtest/gtest.h>

#include <algorithm>

#include "TutorialFixture.h"
#include "app/SceneController.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "hud/GameUI.h"

namespace {

using hud_test::State;
using hud_test::TutorialGame;

// The lowest untouched player note, which a tap lesson stops.
BoxBase* LowestWaiting(const TutorialGame& g) {
  auto notes = g.WaitingNotes();
  if (notes.empty()) return nullptr;
  return *std::min_element(notes.begin(), notes.end(), [](BoxBase* a, BoxBase* b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
}

// Ends a dialogue lesson: through its box when it is open, otherwise (its
// script is missing) by touching the note on `lane`.
void EndDialogLesson(TutorialGame& g, int lane) {
  if (Dialog* dialog = g.OpenDialog()) {
    dialog->Finish();
    g.app.RunFrame();
  } else {
    g.Tap(lane);
  }
}

TEST(TutorialGame, TeachesEveryLessonOnTheTutorialSongAndGoesHome) {
  TutorialGame g;
  ASSERT_TRUE(g.Start());
  EXPECT_FALSE(g.game->gameUI->buttonPause->activeSelf()) << "no pause in the tutorial game";
  EXPECT_EQ(GameConstants::ISOPNINTU, 0);
  std::vector<HitRating> hits;
  const engine::Subscription listening = g.game->onTouchBox.Add([&hits](BoxBase* box) {
    if (!box->isOpponent) hits.push_back(box->hitRating);
  });

  // Tap lesson: the note stops under the hand, half of OBOXT below the line.
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  EXPECT_EQ(g.LessonLines("tap"), 1);
  BoxBase* first = LowestWaiting(g);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->noteStartTime, 2.0f);
  const float stoppedAt = first->transform()->position().y;
  EXPECT_NEAR(stoppedAt, g.LineY() - GameConstants::OBOXT * 0.5f, g.game->boxSpeed * TutorialGame::kFrame);
  ASSERT_TRUE(g.tutorial->hintObject);
  EXPECT_TRUE(g.tutorial->hintObject->name().starts_with(TutorialController::kHandTemplate));
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().x, first->transform()->position().x);
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().y, g.game->tTapArea->position().y);
  g.app.RunFrames(30);
  EXPECT_EQ(g.state(), State::PAUSE_TUTORIAL);
  EXPECT_FLOAT_EQ(first->transform()->position().y, stoppedAt) << "the note waits";
  EXPECT_EQ(g.LessonLines("tap"), 1);

  g.Tap(0);
  EXPECT_EQ(g.state(), State::PLAYING);
  EXPECT_EQ(GameConstants::ISOPNINTU, 1);
  EXPECT_EQ(hits.size(), 1u) << "the waiting note is judged";
  EXPECT_EQ(g.game->missCount, 0);
  EXPECT_FALSE(g.tutorial->hintObject);

  // The 3.0 note, left untouched, stops again.
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  EXPECT_EQ(g.LessonLines("tap"), 2);
  g.Tap(1);
  ASSERT_EQ(g.state(), State::PLAYING);

  // The opponent's note, drawn on top while its dialogue is open.
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  EXPECT_EQ(g.LessonLines("opponent-note"), 1);
  BoxBase* opponent = nullptr;
  for (const auto& object : g.game->boxSquarePool->inUseObjects)
    if (BoxBase* box = object->GetComponent<BoxBase>(); box->isOpponent) opponent = box;
  ASSERT_NE(opponent, nullptr);
  ASSERT_TRUE(g.tutorial->hintObject);
  EXPECT_TRUE(g.tutorial->hintObject->name().starts_with(TutorialController::kWarningTemplate));
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().x, opponent->transform()->position().x);
  EXPECT_EQ(opponent->icon->sortingOrder, TutorialController::kOpponentIconOrder);
  Dialog* dialog = g.OpenDialog();
  ASSERT_NE(dialog, nullptr) << "the opponent-note dialogue plays its own script";
  dialog->Finish();
  g.app.RunFrame();
  EXPECT_EQ(g.state(), State::PLAYING);
  EXPECT_NE(opponent->icon->sortingOrder, TutorialController::kOpponentIconOrder);
  EXPECT_FALSE(g.tutorial->hintObject);

  // The long note, with its own dialogue script.
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  EXPECT_EQ(g.LessonLines("long-note"), 1);
  ASSERT_TRUE(g.tutorial->hintObject);
  EXPECT_TRUE(g.tutorial->hintObject->name().starts_with(TutorialController::kHandTemplate));
  const auto longScript = engine::Resources::Load<engine::TextAsset>(std::string(TutorialController::kLongNoteScript));
  if (Dialog* box = g.OpenDialog()) {
    EXPECT_EQ(hud_test::TextOf(box->dialogTextAsset), hud_test::TextOf(longScript));
    box->Finish();
  }
  g.app.RunFrame();
  if (g.state() == State::PAUSE_TUTORIAL) {
    g.Hold(3, 1.2);
  } else {
    ASSERT_TRUE(g.RunUntilMusic(6.2f));
    g.Hold(3, 1.1);
  }
  ASSERT_EQ(g.state(), State::PLAYING);

  // A tap on the empty lane 3 while the 8.0 note is at the line.
  ASSERT_TRUE(g.RunUntilMusic(8.2f));
  g.Tap(3);
  ASSERT_EQ(g.state(), State::PAUSE_TUTORIAL);
  EXPECT_EQ(g.LessonLines("wrong-tap"), 1);
  ASSERT_TRUE(g.tutorial->hintObject);
  EXPECT_TRUE(g.tutorial->hintObject->name().starts_with(TutorialController::kWarningTemplate));
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().x, 0);
  EndDialogLesson(g, 0);
  ASSERT_EQ(g.state(), State::PLAYING);

  // The rest of the song: each note left untouched stops once more; the win
  // dialogue then leads home.
  int tapLessons = g.LessonLines("tap");
  const engine::Ref<GameController> alive(g.game);
  ASSERT_TRUE(g.app.RunUntil(
      [&] {
        if (engine::SceneManager::activeSceneName() == SceneController::SCENE_HOME) return true;
        if (!alive) return false;
        if (alive->gameState() == State::PAUSE_TUTORIAL) {
          if (BoxBase* waiting = LowestWaiting(g)) {
            ++tapLessons;
            g.Tap(waiting->lane);
          }
        }
        if (Dialog* open = g.OpenDialog()) open->Finish();
        return false;
      },
      60 * 30));
  EXPECT_FALSE(PlayerDataPrefs::isFirstLaunchGame);
  EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Info, "Game result: "), 0) << "no result hand-over";
  EXPECT_EQ(g.LessonLines("tap"), tapLessons);
  EXPECT_EQ(g.LessonLines("opponent-note"), 1);
  EXPECT_EQ(g.LessonLines("long-note"), 1);
  EXPECT_EQ(g.LessonLines("wrong-tap"), 1);
  // The remote load caches the service's text for the key (empty here, as
  // it has none); the tutorial's own 0 and 1 never reach the store.
  EXPECT_EQ(engine::PreferenceStore::Default().FindString("ISOPNINTU").value_or(""), "")
      << "the tutorial's record is never stored";
}

}  // namespace
