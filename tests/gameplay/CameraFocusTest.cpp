// The stage view: focus on a character, the focus lock, following an object
// for a while, and the automatic focus change as notes reach the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartEventsTestSupport.h"
#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::ChartEventStage;
using State = GameController::GameState;

// The step of one frame. The waits below are built from it, so a margin of one or two frames stays
// right if the step changes.
constexpr double kFrame = 1.0 / 60;
// The time a focus move is given to finish. The waits add one kFrame to it, so the position is
// read after the move has ended and not on its last step.
constexpr float kMove = 0.5f;

// Play runs (the follow is stepped in play); the periodic switch between
// the two main characters is kept out of the way.
void StartPlay(ChartEventStage& f) {
  f.Load(gameplay_test::Chart(120, {{30}}), 40);
  // Far above the few seconds that these tests run, so the switch cannot come due and shift the
  // stage between two checks.
  f.game->focusInterval = 1000;
  f.game->SetGameState(State::PLAYING);
}

// Runs without StartPlay, so it also shows that locking and character focus move the stage before
// play has begun.
TEST(CameraFocus, TheLockRecentresAndHoldsTheStageUntilItIsReleased) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  // The hero and the background both start off centre. That way a recentred stage (x 0), an
  // untouched one (x 3) and one focused on the hero all read differently.
  f.hero->transform()->set_localPosition({1.5f, 1, 0});
  f.background()->set_localPosition({3, 0.5f, 0});
  f.game->LockFocusCharacter();
  app.RunFor(kMove + kFrame);
  EXPECT_NEAR(f.background()->localPosition().x, 0, 1e-5);
  EXPECT_NEAR(f.background()->localPosition().y, 0.5f, 1e-5) << "y stays";
  // An obeyed focus would move the stage to the negative of the hero's left point, so an x still
  // at 0 proves that the lock won.
  f.game->FocusCharacter(f.hero);
  app.RunFor(kMove + kFrame);
  EXPECT_NEAR(f.background()->localPosition().x, 0, 1e-5) << "locked: the focus only recentres";
  f.game->UnlockFocusCharacter();
  f.game->FocusCharacter(f.hero);
  app.RunFor(kMove + kFrame);
  // The stage moves against the character. The hero's left point is 1.5 less offsetShowCam, and
  // the background takes the negative of that; an offset of 0.5, for example, would give -1.
  EXPECT_NEAR(f.background()->localPosition().x, -(1.5f - f.hero->offsetShowCam), 1e-5)
      << "unlocked: the hero on the right comes towards the centre, up to its left point";
  EXPECT_EQ(f.game->focusedCharacter.get(), f.hero);
}

// The two seconds count from the end of the centring move, not from the call. The follow is still
// on 0.5 + 2 = 2.5 seconds after FocusObject and is over three frames later.
TEST(CameraFocus, AnObjectIsCentredThenFollowedForItsTimeAndTheStageReturns) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  StartPlay(f);
  // The kite is a child of the stage, so it shifts along with it. Centring it therefore means
  // giving the background the negative of the kite's local position: (2, 1) asks for (-2, -1).
  engine::GameObject* kite = engine::GameObject::New("Kite", f.stage->transform());
  kite->transform()->set_localPosition({2, 1, 0});
  // Set before FocusObject, as the time belongs to the focus that follows. The next test leaves
  // this call out and gets a follow without an end.
  f.game->SetTimeCameraFocusObject(2);
  f.game->FocusObject(kite);
  EXPECT_TRUE(f.game->isFocusingObject);
  f.game->FocusCharacter(f.hero);
  app.RunFor(kMove + kFrame);
  EXPECT_NEAR(f.background()->localPosition().x, -2, 1e-4) << "the character focus waits for the follow";
  EXPECT_NEAR(f.background()->localPosition().y, -1, 1e-4);
  EXPECT_TRUE(f.game->isFollowingObject);
  // The kite jumps once the centring is over. A single frame must be enough to catch up, which
  // tells the follow apart from the slower centring move.
  kite->transform()->set_localPosition({3, 1.5f, 0});
  app.RunFrame();
  EXPECT_NEAR(f.background()->localPosition().x, -3, 1e-4) << "the follow keeps the object centred";
  EXPECT_NEAR(f.background()->localPosition().y, -1.5f, 1e-4);
  // One frame of the follow time was used up with the centring wait and one by the frame above, so
  // two are taken off to stop just before the end.
  app.RunFor(2 - 2 * kFrame);
  EXPECT_TRUE(f.game->isFollowingObject);
  app.RunFor(3 * kFrame);
  EXPECT_FALSE(f.game->isFollowingObject);
  EXPECT_FALSE(f.game->isFocusingObject);
  // The duration goes back to -1 together with the two flags, so the two seconds do not carry over
  // to a later object.
  EXPECT_EQ(f.game->focusObjectDuration, -1);
  app.RunFor(kMove + kFrame);
  EXPECT_NEAR(f.background()->localPosition().x, 0, 1e-4);
  EXPECT_NEAR(f.background()->localPosition().y, 0, 1e-4);
}

TEST(CameraFocus, WithoutATimeTheFollowLastsUntilAnotherObjectReplacesIt) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  StartPlay(f);
  engine::GameObject* kite = engine::GameObject::New("Kite", f.stage->transform());
  kite->transform()->set_localPosition({2, 0, 0});
  engine::GameObject* bird = engine::GameObject::New("Bird", f.stage->transform());
  bird->transform()->set_localPosition({-1, 0, 0});
  f.game->FocusObject(kite);
  // Well past the two seconds of the test above, to show that no built-in limit ends the follow.
  app.RunFor(5);
  EXPECT_TRUE(f.game->isFollowingObject);
  EXPECT_NEAR(f.background()->localPosition().x, -2, 1e-4);
  f.game->FocusObject(bird);
  app.RunFor(kMove + kFrame);
  // The stage has to end at the negative of the bird's local x, so at 1. Negating the -3 at which
  // the bird is seen, without allowing for the stage's own -2, would give 3.
  EXPECT_NEAR(f.background()->localPosition().x, 1, 1e-4) << "the bird (at -3 with the stage at -2) centred";
  EXPECT_EQ(f.game->focusObject.get(), bird);
}

// --- the automatic focus change -----------------------------------------------------

struct Boxes {
  explicit Boxes(ChartEventStage& stage) : f(stage) {
    container = engine::GameObject::New("Boxes")->transform();
  }
  // A box at `y` on a side, linked after the last one made when `linked`.
  BoxBase* Box(float y, bool opponent, const std::string& tag = {}, bool linked = true) {
    BoxBase* box = engine::GameObject::New("Box", container)->AddComponent<BoxBase>();
    box->transform()->set_localPosition({0, y, 0});
    box->isOpponent = opponent;
    box->noteTag = tag;
    // Each box gets data of its own, so an arrangement can change the section of one box without
    // touching its neighbours.
    box->boxBaseData = std::make_shared<BoxBaseData>();
    box->boxBaseData->mustHitSection = !opponent;
    // Links are set in both directions, because the focus check depends on what comes before and
    // after a box. The first box made has no `last` and so keeps an empty previousBox.
    if (linked && last) {
      box->previousBox = engine::Ref<BoxBase>(last);
      last->nextBox = engine::Ref<BoxBase>(box);
    }
    last = box;
    return box;
  }
  // Held by reference, so the stage must outlive the Boxes; the test declares it first.
  ChartEventStage& f;
  engine::Transform* container = nullptr;
  BoxBase* last = nullptr;
};

struct FocusCase {
  const char* name;
  // Makes the boxes and the state; returns the box that reaches the line.
  BoxBase* (*arrange)(Boxes& boxes);
  // Compared with the name of the game object.
  const char* focused;  // object name of the focused character afterwards, "" for none
  bool changes;         // the time of the last change moves
};

// Needs the switch on the stage as well as the flag on the box's section. The box is an
// opponent's, yet the companion is focused, so the section goes before the side.
BoxBase* CompanionSection(Boxes& b) {
  b.f.stage->isUseGfSection = true;
  BoxBase* box = b.Box(0, true);
  box->boxBaseData->gfSection = true;
  return box;
}
// The box has no previous one and is the player's, but the focus goes to the side of the box after
// it, the Rival.
BoxBase* FirstBoxBeforeTheOtherSide(Boxes& b) {
  BoxBase* first = b.Box(0, false, {}, false);
  b.Box(0.2f, true);
  return first;
}
// A previous box keeps this from being the first-box case. The reaching box belongs to the focused
// hero, so the change can only come from the next one.
BoxBase* NextBoxOfTheOtherSideFarAboveLongAfter(Boxes& b) {
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 1.5f;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.hero);
  b.Box(-1, false);
  BoxBase* box = b.Box(0, false);
  b.Box(1.5f, true);
  return box;
}
// Both boxes are the player's and only the tag differs, so the change comes from the tag. Hero2
// has to be active and carry that tag to be picked.
BoxBase* NextBoxOfAnotherTag(Boxes& b) {
  b.f.hero2->gameObject()->SetActive(true);
  b.f.hero2->tags = {"duet"};
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 1.5f;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.hero);
  b.Box(-1, false);
  BoxBase* box = b.Box(0, false);
  b.Box(1.5f, false, "duet");
  return box;
}
BoxBase* WithinASecondOfTheLastChange(Boxes& b) {
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 0.5f;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.hero);
  b.Box(-1, false);
  BoxBase* box = b.Box(0, true);
  b.Box(3, false);
  return box;
}
// Five seconds are long enough for a change, but the Rival already has the focus. The time of the
// last change must stay put too, or needless changes would delay a real one.
BoxBase* SameCharacterSameSide(Boxes& b) {
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 5;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.rival);
  b.Box(-1, true);
  BoxBase* box = b.Box(0, true);
  b.Box(0.5f, true);
  return box;
}
BoxBase* OtherSideAfterASecond(Boxes& b) {
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 1.5f;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.hero);
  b.Box(-1, false);
  BoxBase* box = b.Box(0, true);
  b.Box(0.5f, true);
  return box;
}
// Like the case before, with the opponent's character taken away. With nobody to focus, neither
// the focus nor the time may change.
BoxBase* AnEmptyList(Boxes& b) {
  b.f.game->lastFocusChangeTime = engine::Time::timeSinceLevelLoad() - 5;
  b.f.game->focusedCharacter = engine::Ref<Character>(b.f.hero);
  b.f.stage->opPlayer = engine::Ref<Character>();
  b.Box(-1, false);
  BoxBase* box = b.Box(0, true);
  b.Box(0.5f, true);
  return box;
}

TEST(CameraFocus, ABoxReachingTheLineChangesTheFocusWhenTheSingingSideChanges) {
  const FocusCase cases[] = {
      {"a companion section", CompanionSection, "Gf", true},
      {"the first box before the other side", FirstBoxBeforeTheOtherSide, "Rival", true},
      {"a next box of the other side far above, long after", NextBoxOfTheOtherSideFarAboveLongAfter, "Rival", true},
      {"a next box of another tag", NextBoxOfAnotherTag, "Hero2", true},
      {"within a second of the last change", WithinASecondOfTheLastChange, "Hero", false},
      {"the same character on the same side", SameCharacterSameSide, "Rival", false},
      {"the other side after a second", OtherSideAfterASecond, "Rival", true},
      {"an empty list", AnEmptyList, "Hero", false},
  };
  for (const FocusCase& c : cases) {
    HeadlessEngine app(kFrame);
    ChartEventStage f(app);
    // Gives the level some age, so that the last changes set 0.5 and 1.5 seconds back fall after
    // its load.
    app.RunFor(3);
    Boxes boxes(f);
    BoxBase* box = c.arrange(boxes);
    // Read after the arrangement, which may write this time itself; only a move made by the check
    // counts.
    const float lastChange = f.game->lastFocusChangeTime;
    f.game->CheckFocusCharacterChange(box);
    const Character* focused = f.game->focusedCharacter.get();
    EXPECT_EQ(focused ? focused->gameObject()->name() : std::string(), c.focused) << c.name;
    EXPECT_EQ(f.game->lastFocusChangeTime != lastChange, c.changes) << c.name;
    // The companion is on neither of the two sides, so the flag is compared only when the hero's
    // side or the Rival was chosen.
    if (c.changes && std::string(c.focused) != "Gf") {
      EXPECT_EQ(f.game->isFocusOnOpponent, std::string(c.focused) == "Rival") << c.name;
    }
  }
}

}  // namespace
