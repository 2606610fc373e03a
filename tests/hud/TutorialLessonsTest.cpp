// The tutorial's lessons, one situation each, on a test stage in the real
// "Game" scene. A note reaches the hit line about 0.225 s after its start.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/HealthBar.h"
#include "hud/TutorialHintTemplates.h"

namespace {

using gameplay_test::N;
using hud_test::State;
using hud_test::TutorialGame;

constexpr std::string_view kHand = TutorialController::kHandTemplate;

TEST(TutorialLessons, TheOpponentLessonNeverComesBeforeTheFirstTapLesson) {
  // The opponent's note on the line at 1.5 s, the first player note later.
  TutorialGame g({N(1.5f, 0, 2, false), N(3, 0, 0)});
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  EXPECT_GT(g.MusicTime(), 3.0f) << "the first pause is the tap lesson of the 3.0 note";
  EXPECT_EQ(g.LessonLines("tap"), 1);
  EXPECT_EQ(g.LessonLines("opponent-note"), 0);
}

TEST(TutorialLessons, TheWrongTapLessonComesOnceAndLaterWrongTapsOnlyCostHealth) {
  TutorialGame g({N(4, 0, 0), N(6, 0, 0)});
  ASSERT_TRUE(g.Start());
  // The 4.0 note is within reach of lane 0.
  ASSERT_TRUE(g.RunUntilMusic(4.15f));
  g.Tap(3);
  ASSERT_EQ(g.state(), State::PAUSE_TUTORIAL);
  EXPECT_EQ(g.LessonLines("wrong-tap"), 1);
  ASSERT_TRUE(g.tutorial->hintObject);
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().x, 0);
  EXPECT_FLOAT_EQ(g.tutorial->hintObject->transform()->position().y, g.game->tTapArea->position().y);
  if (Dialog* dialog = g.OpenDialog()) dialog->Finish();
  g.app.RunFrame();
  // The 4.0 note is still in reach: its touch ends the pause when no script
  // closed it, and is a plain hit once the dialogue's close resumed play.
  g.Tap(0);
  ASSERT_EQ(g.state(), State::PLAYING);

  const float health = g.game->healthBar->currentHealth;
  ASSERT_TRUE(g.RunUntilMusic(5.0f));
  g.Tap(3);
  g.Tap(2);
  EXPECT_EQ(g.state(), State::PLAYING);
  EXPECT_EQ(g.LessonLines("wrong-tap"), 1);
  EXPECT_LT(g.game->healthBar->currentHealth, health);
}

TEST(TutorialLessons, ALongNoteTouchedBeforeTheHitWindowStartsNoLesson) {
  TutorialGame g({N(3, 1.0f, 1)});
  ASSERT_TRUE(g.Start());
  BoxBase* longNote = nullptr;
  ASSERT_TRUE(g.app.RunUntil(
      [&] {
        for (const auto& object : g.game->boxSquareLongPool->inUseObjects)
          if (object && object->activeSelf()) longNote = object->GetComponent<BoxBase>();
        return longNote != nullptr;
      },
      60 * 5));
  ASSERT_FALSE(g.game->IsBoxTouchLine(longNote)) << "still above the hit window";
  longNote->isTouched = true;
  ASSERT_TRUE(g.RunUntilMusic(3.5f));
  EXPECT_EQ(g.LessonLines("long-note"), 0);
  EXPECT_FALSE(g.tutorial->longNoteShown);
}

TEST(TutorialLessons, NothingRunsInTheCountdownInPauseOrAfterGameOver) {
  TutorialGame g({N(2, 0, 0)});
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunUntilMusic(2.1f));
  struct Case {
    const char* name;
    State state;
  };
  for (const Case& c : {Case{"PREPARING (the countdown)", State::PREPARING}, Case{"PAUSE", State::PAUSE}, Case{"GAME_OVER", State::GAME_OVER},
                        Case{"PRE_GAME_OVER", State::PRE_GAME_OVER}}) {
    SCOPED_TRACE(c.name);
    g.game->SetGameState(c.state);
    // The note goes past the line while the checks would hold every frame.
    for (BoxBase* note : g.WaitingNotes())
      note->transform()->set_position({note->transform()->position().x, g.LineY() - 2, 0});
    g.app.RunFrames(60);
    EXPECT_EQ(g.LessonLines("tap"), 0);
    EXPECT_EQ(TutorialGame::CountHints(kHand), 0);
    EXPECT_EQ(g.state(), c.state);
  }
}

TEST(TutorialLessons, TwoNotesDueInOneFrameStartOneLessonWithOneHint) {
  TutorialGame g({N(2, 0, 0), N(2, 0, 1)});
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  g.app.RunFrame();
  EXPECT_EQ(g.LessonLines("tap"), 1);
  EXPECT_EQ(TutorialGame::CountHints(kHand), 1);
  EXPECT_EQ(g.WaitingNotes().size(), 2u) << "both wait under the one hand";
}

// The opponent-note lesson at 4.0 with a player note on lane 1 beside it;
// the tap lesson of the 2.0 note comes first.
const std::vector<N> kOpponentBesidePlayer = {N(2, 0, 0), N(4, 0, 2, false), N(4, 0, 1)};

void PassTheTapLesson(TutorialGame& g) {
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  g.Tap(0);
  ASSERT_EQ(g.state(), State::PLAYING);
}

TEST(TutorialLessons, ATouchDuringAnOpenDialogueResumesAndItsLaterCloseKeepsPlaying) {
  TutorialGame g(kOpponentBesidePlayer);
  TutorialGame::RegisterDialogBox("Watch the opponent's note.");
  ASSERT_TRUE(g.Start());
  PassTheTapLesson(g);
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  ASSERT_EQ(g.LessonLines("opponent-note"), 1);
  Dialog* dialog = g.OpenDialog();
  ASSERT_NE(dialog, nullptr);
  const engine::Ref<Dialog> box(dialog);

  g.Tap(1);
  EXPECT_EQ(g.state(), State::PLAYING);
  EXPECT_FALSE(g.tutorial->hintObject);
  EXPECT_EQ(TutorialGame::CountHints(TutorialController::kWarningTemplate), 0);
  ASSERT_TRUE(box);
  box->Finish();
  g.app.RunFrames(2);
  EXPECT_EQ(g.state(), State::PLAYING);
}

TEST(TutorialLessons, ATapOnTheLessonDialogueMovesItOnAndPressesNoLane) {
  // The long note's lesson stops the game with the lane 1 note on screen;
  // the built-in dialogue box is tapped through the input until it closes.
  TutorialGame g({N(2, 1, 3), N(2.6f, 0, 1)});
  ASSERT_TRUE(g.Start());
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  ASSERT_EQ(g.LessonLines("long-note"), 1);
  ASSERT_TRUE(g.game->HasPlayerNoteOnScreen());
  const float health = g.game->healthBar->currentHealth;
  const engine::Ref<Dialog> box(g.OpenDialog());
  ASSERT_TRUE(box);
  int taps = 0;
  for (; taps < 20 && box->gameObject()->activeSelf(); ++taps) {
    // Where the box is drawn, over the upper screen (its collider follows it).
    engine::Transform* drawn = box->transform()->Find("Canvas/Box");
    ASSERT_NE(drawn, nullptr);
    const engine::Vec2 at = engine::RectTransformUtility::ScreenRect(drawn->gameObject()->rectTransform()).center();
    g.app.TouchBegin(0, at);
    g.app.RunFrame();
    g.app.TouchEnd(0, at);
    g.app.RunFrames(2);
    EXPECT_EQ(g.game->missCount, 0) << "tap " << taps;
    EXPECT_EQ(g.game->GetResultRecord().PressedLaneCount(), 0) << "tap " << taps;
  }
  EXPECT_FALSE(box->gameObject()->activeSelf()) << "the taps closed the box";
  EXPECT_FLOAT_EQ(g.game->healthBar->currentHealth, health);
  EXPECT_EQ(g.state(), State::PLAYING) << "the closed lesson resumes the game";
}

// The built-in box of the opponent-note lesson (its two lines) moved down
// over lane 1's press area, between the hit line and world y 0, so that taps
// on it land where a press of the lane counts. A tap on the box in the pause
// moves the dialogue on and touches none of the notes waiting behind it; a
// tap of the lane's note at the tap area, clear of the box, resumes the
// game with the box still open. A second finger then holds lane 1's long
// note, and the next tap on the box moves the dialogue on again: its press
// is no wrong tap, and its release ends no hold.
TEST(TutorialLessons, ALessonDialogueOverALanesPressAreaTakesItsTapsAndPressesNothingBehindIt) {
  TutorialGame g({N(2, 0, 0), N(4, 0, 2, false), N(4, 0, 1), N(5, 2, 1)});
  ASSERT_TRUE(g.Start());
  g.tutorial->longNoteShown = true;  // that lesson is not the one under test
  PassTheTapLesson(g);
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  ASSERT_EQ(g.LessonLines("opponent-note"), 1);
  const engine::Ref<Dialog> box(g.OpenDialog());
  ASSERT_TRUE(box);
  ASSERT_EQ(box->lines.size(), 2u);

  const engine::Vec3 lane = g.LanePoint(1);
  const float originY = g.game->mainCamera->WorldToScreenPoint({lane.x, 0, 0}).y;
  const engine::Vec2 onBox{lane.x, (lane.y + originY) / 2};
  engine::RectTransform* drawn = box->transform()->Find("Canvas/Box")->gameObject()->rectTransform();
  const engine::Rect before = engine::RectTransformUtility::ScreenRect(drawn);
  const float unitsPerPixel = drawn->sizeDelta().y / before.height;
  drawn->set_anchoredPosition(drawn->anchoredPosition() + engine::Vec2{0, (onBox.y - before.center().y) * unitsPerPixel});
  g.app.RunFrame();  // the collider follows the drawn box
  const engine::Rect moved = engine::RectTransformUtility::ScreenRect(drawn);
  ASSERT_TRUE(moved.Contains(onBox));
  ASSERT_LT(moved.y + moved.height, originY) << "the whole box lies below world y 0";
  ASSERT_GT(moved.y, lane.y) << "the tap area's point stays clear of the box";

  // A tap on the box moves the dialogue on (its typing completed, or the
  // next line begun), with no press of the lane behind it.
  auto tapBoxMovesItOn = [&] {
    const int line = box->lineIndex;
    const bool typing = box->dialogText->text != box->currentText;
    const float health = g.game->healthBar->currentHealth;
    const int combo = g.game->combo;
    const int pressedLanes = g.game->GetResultRecord().PressedLaneCount();
    g.app.TouchBegin(0, onBox);
    g.app.RunFrame();
    g.app.TouchEnd(0, onBox);
    g.app.RunFrame();
    ASSERT_TRUE(box->gameObject()->activeSelf());
    if (typing) {
      EXPECT_EQ(box->lineIndex, line);
      EXPECT_EQ(box->dialogText->text, box->currentText) << "the tap completed the line";
    } else {
      EXPECT_EQ(box->lineIndex, line + 1) << "the tap began the next line";
    }
    EXPECT_EQ(g.game->missCount, 0);
    EXPECT_EQ(g.game->combo, combo);
    EXPECT_EQ(g.game->GetResultRecord().PressedLaneCount(), pressedLanes);
    EXPECT_FLOAT_EQ(g.game->healthBar->currentHealth, health);
  };
  const std::vector<BoxBase*> waiting = g.WaitingNotes();
  ASSERT_EQ(waiting.size(), 1u);
  tapBoxMovesItOn();
  EXPECT_EQ(g.state(), State::PAUSE_TUTORIAL) << "no note was touched behind the box";
  EXPECT_FALSE(waiting.front()->isTouched);

  g.Tap(1);
  ASSERT_EQ(g.state(), State::PLAYING);
  BoxBase* longNote = nullptr;
  ASSERT_TRUE(g.app.RunUntil(
      [&] {
        for (const auto& object : g.game->boxSquareLongPool->inUseObjects)
          if (object && object->activeSelf()) longNote = object->GetComponent<BoxBase>();
        return longNote && longNote->transform()->position().y <= g.LineY();
      },
      60 * 3));
  g.app.TouchBegin(1, {lane.x, lane.y});
  g.app.RunFrames(2);
  ASSERT_TRUE(longNote->isTouched);
  ASSERT_FALSE(longNote->isTouchEnded) << "the finger holds the long note";
  tapBoxMovesItOn();
  EXPECT_FALSE(longNote->isTouchEnded) << "the hold goes on";
  g.app.TouchEnd(1, {lane.x, lane.y});
  g.app.RunFrame();
}

TEST(TutorialLessons, ALessonWithoutItsScriptClosesItsBoxAndWaitsForANoteTouch) {
  TutorialGame g(kOpponentBesidePlayer);
  TutorialGame::RegisterDialogBox(std::nullopt);
  ASSERT_TRUE(g.Start());
  PassTheTapLesson(g);
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  ASSERT_EQ(g.LessonLines("opponent-note"), 1);
  g.app.RunFrames(60);
  EXPECT_EQ(g.OpenDialog(), nullptr) << "the box closed at once";
  EXPECT_EQ(g.state(), State::PAUSE_TUTORIAL);
  g.Tap(1);
  EXPECT_EQ(g.state(), State::PLAYING);
  EXPECT_FALSE(g.tutorial->hintObject);
}

TEST(TutorialLessons, TheFirstLaunchGameHasOneTutorial) {
  TutorialGame g({N(2, 0, 0)});
  ASSERT_TRUE(g.Start());
  EXPECT_EQ(g.game->gameObject()->GetComponents<TutorialController>().size(), 1u);
}

}  // namespace
