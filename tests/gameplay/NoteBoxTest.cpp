// The note box in the real game scene: its length kinds, holds and
// releases, the boxes that play themselves (the opponent's, bot play), its
// miss, the chart hooks that take a touch or a miss, its reveal and its
// dressing at spawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "JudgingSceneSupport.h"
#include "chart/BoxBaseData.h"
#include "cosmetics/NoteSpriteList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"
#include "gameplay/Character.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/EventHandler.h"
#include "gameplay/EventItem.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "ui/ImageAnimate.h"

namespace {

using judging_test::JudgingScene;
using judging_test::N;
using judging_test::Options;
using judging_test::ProbeController;

// One far note keeps the chart valid while the tests place their own boxes.
const std::vector<N> kQuietChart = {N(25, 0, 0, true)};

TEST(NoteBox, ABoxIsLongFromTheSingleNoteSizeOnAndAShortOneScoresAtTheTouch) {
  struct Case {
    float size;
    bool isLong;
  };
  // The two sizes straddle the limit: 2.8 itself already counts as long, 2.79 is still short.
  for (const Case c : {Case{2.8f, true}, Case{2.79f, false}}) {
    JudgingScene scene;
    ProbeController* game = scene.Start(kQuietChart);
    ASSERT_NE(game, nullptr);
    BoxBase* box = scene.PlaceBox(true, 1, c.size, 0);
    EXPECT_EQ(box->IsLongNote(), c.isLong) << c.size;
    ASSERT_TRUE(scene.Touch(box)) << c.size;
    // The refused second touch comes before the counts below, so a score, loop or lane tap booked
    // twice would show there as well.
    EXPECT_FALSE(scene.Touch(box)) << "a second touch changes nothing";
    EXPECT_EQ(box->canTouchLong, c.isLong) << c.size;
    EXPECT_EQ(box->isTouchEnded, !c.isLong) << c.size;
    // A long note has scored nothing at this point; its points come in one sum at the release.
    // Instead its touch starts the hold loop, while a short note is finished at once and taps its
    // lane.
    EXPECT_EQ(game->scores.size(), c.isLong ? 0u : 1u) << c.size << ": scored at the touch";
    EXPECT_EQ(game->loopsStarted, c.isLong ? 1 : 0) << c.size;
    EXPECT_EQ(game->laneTaps, c.isLong ? std::vector<int>{} : std::vector<int>{1}) << c.size;
  }
}

// A short note scores (rating bonus + difficulty index + 1) at its touch;
// the PERFECT bonus grows with the combo its own hit raised.
TEST(NoteBox, AShortNoteScoresItsRatingBonusAndDifficultyIndexPlusOne) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  struct Case {
    Difficulty difficulty;
    float pastLine;
    int points;
  };
  // The order of the cases matters, because one scene serves them all and the combo runs on
  // through them. The PERFECT bonus is 3 at combo 1 and 5 at combo 3, so the last case gives 5 + 1
  // + 1 = 7; placed first it would give 3 + 1 + 1 = 5.
  const Case cases[] = {
      {Difficulty::easy, 2, 0 + 0 + 1},        // BAD
      {Difficulty::hard, 0.6f, 2 + 2 + 1},     // GOOD
      {Difficulty::normal, 0, (3 + 2) + 1 + 1},  // PERFECT at combo 3
  };
  for (const Case& c : cases) {
    // The difficulty changes while the game is running, so the score has to use the current mode
    // and not one remembered from the start of the scene.
    LevelController::ins->gameDifficultMode = c.difficulty;
    // Only the score list is emptied between cases; the combo must survive for the PERFECT case.
    game->scores.clear();
    ASSERT_TRUE(scene.Touch(scene.PlaceBox(true, 0, 1.6f, c.pastLine)));
    EXPECT_EQ(game->scores, std::vector<int>{c.points}) << static_cast<int>(c.difficulty);
  }
}

TEST(NoteBox, LengthUnitsAreHalvesOfTwoBoxSizesFromOneUpToTheCap) {
  engine::testing::HeadlessEngine app;
  struct Case {
    float length;
    int units;
  };
  // One unit covers 3.2, twice the 1.6 of a single box, and a started unit counts in full: 3.2 is
  // still 1, 3.21 is 2, 6.41 is 3. Length 0 is lifted to 1, and 100, which would be 32 units, is
  // cut to 3.
  for (const Case c : {Case{0, 1}, Case{1.6f, 1}, Case{3.2f, 1}, Case{3.21f, 2}, Case{6.4f, 2}, Case{6.41f, 3},
                       Case{100, 3}})
    EXPECT_EQ(BoxBase::calculateLength(c.length), c.units) << c.length;
}

// A 1 s hold at the base speed (6.25 units) touched with the given head
// distance and held to its end through the controller, frame by frame.
TEST(NoteBox, AHoldAfterAPerfectHeadShowsAnEffectAndAHapticEveryThreeUnits) {
  struct Case {
    const char* name;
    float pastLine;  // head distance at the touch
    HitRating rating;
    int effects;  // head effect and hold effects
    int haptics;  // the hit's and the hold effects'
    int points;   // ceil(held / 1.6) + bonus (combo 1) + normal's index
  };
  // Both heads hold the same 6.25 units, and 6.25 / 1.6 = 3.9 rounds up to 4 notes, so the points
  // are 4 + 3 + 1 = 8 and 4 + 2 + 1 = 7. Hold effects come at 3 and 6 units, two in all, and only
  // after a PERFECT head; a GOOD head leaves just the haptic of the hit itself.
  const Case cases[] = {
      {"PERFECT head", 0.0f, HitRating::PERFECT, 1 + 2, 1 + 2, 4 + 3 + 1},
      {"GOOD head", 0.6f, HitRating::GOOD, 0, 1, 4 + 2 + 1},
  };
  for (const Case& c : cases) {
    JudgingScene scene;
    ProbeController* game = scene.Start(kQuietChart);
    ASSERT_NE(game, nullptr);
    BoxBase* box = scene.PlaceBox(true, 2, 6.25f, c.pastLine);
    const float healthBefore = game->healthBar->currentHealth;
    // The haptic record is shared by the whole process, so it is emptied after the setup and just
    // before the touch; otherwise calls from the previous case would be counted.
    engine::Haptics::ClearCalls();
    ASSERT_TRUE(scene.Touch(box));
    EXPECT_EQ(box->hitRating, c.rating) << c.name;
    // At 60 frames a second the 1 s hold needs about 60 rounds. The limit of 120 keeps a box that
    // never releases from looping forever, and the assertion after the loop then reports it.
    for (int frame = 0; frame < 120 && !box->isTouchEnded; ++frame) {
      scene.app.RunFrame();
      // The hold has to be reported again after each frame, once the box has moved, because the
      // held length and the release are worked out from the box's new place.
      game->HandleLongTouch(box, 0, {});
    }
    ASSERT_TRUE(box->isTouchEnded) << c.name << ": released when its end reached the line";
    // The length grows in frame steps, so it may miss the full size by one frame's travel, 6.25 /
    // 60 or about 0.1. The GOOD head was touched 0.6 past the line and still reaches 6.25 within
    // that margin, so the length is counted from the head and not from the line.
    EXPECT_NEAR(box->heldLength, 6.25f, game->boxSpeed / 60 + 1e-4f) << c.name;
    EXPECT_EQ(box->TotalTouchedNotes(), 4) << c.name;
    EXPECT_EQ(scene.EffectsShown(), c.effects) << c.name;
    EXPECT_EQ(engine::Haptics::calls().size(), static_cast<size_t>(c.haptics)) << c.name;
    EXPECT_EQ(game->scores, std::vector<int>{c.points}) << c.name;
    // 6.25 / 3.2 rounds up to 2 length units, which together raise the health by 1, whatever the
    // rating of the head.
    EXPECT_FLOAT_EQ(game->healthBar->currentHealth, healthBefore + 1) << c.name << ": two length units give one";
    EXPECT_EQ(game->loopsStopped, 1) << c.name;
  }
}

// While a long note is held its head is gone and its body runs from the
// hit line to the note's tail, which comes down to the line; the release
// takes the body away.
TEST(NoteBox, AHeldLongNotesBodyRunsFromTheLineToItsTail) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  BoxBase* box = scene.PlaceBox(true, 2, 6.25f, 0);
  ASSERT_TRUE(box->lineObj && box->line && box->lineEnd);
  ASSERT_TRUE(scene.Touch(box));
  EXPECT_FALSE(box->icon->enabled()) << "the touched head goes";
  // One frame's travel is the margin for the tail, since the drawn body and the box's position can
  // be a frame apart.
  const float step = game->boxSpeed / 60;
  // Thirty frames bring about 3.1 of the 6.25 units past the line, so the check falls in the
  // middle of the hold, with body still left to draw.
  for (int frame = 0; frame < 30; ++frame) {
    scene.app.RunFrame();
    game->HandleLongTouch(box, 0, {});
  }
  ASSERT_FALSE(box->isTouchEnded);
  ASSERT_TRUE(box->lineObj->activeInHierarchy());
  // The box's position is its head, which by now lies below the line. Adding the full size gives
  // the tail, while the drawn body must be cut off at the line and not follow the head down.
  const float tail = box->transform()->position().y + box->sizeY;
  EXPECT_NEAR(box->line->bounds().y, scene.LineY(), 1e-3f) << "the body starts at the line";
  EXPECT_NEAR(box->lineEnd->bounds().yMax(), tail, step + 1e-3f) << "and ends at the tail";
  // The end cap keeps its own height however short the body gets; only the part between line and
  // cap changes length.
  EXPECT_NEAR(box->lineEnd->bounds().height, DefaultNoteTemplates::kCapSize.y, 1e-3f);
  for (int frame = 0; frame < 120 && !box->isTouchEnded; ++frame) {
    scene.app.RunFrame();
    game->HandleLongTouch(box, 0, {});
  }
  ASSERT_TRUE(box->isTouchEnded);
  EXPECT_FALSE(box->lineObj->activeSelf()) << "released, the body goes";
}

TEST(NoteBox, TheOpponentsMustTouchBoxesPlayThemselvesAtTheLine) {
  JudgingScene scene;
  // The arguments read as start time, duration, lane and side: a short note at 3 s on lane 1 and a
  // 1 s hold from 4 s on lane 2, both the opponent's.
  ProbeController* game = scene.Start({N(3, 0, 1, false), N(4, 1, 2, false)});
  ASSERT_NE(game, nullptr);
  Character* rival = game->mapData->opPlayer.get();
  struct Touched {
    engine::Ref<BoxBase> box;
    bool singTriggered;
    float pastLine;
  };
  std::vector<Touched> touched;
  // Trigger and position are copied inside the callback, because both will have changed by the
  // time the run ends. The expected triggers are "Sing1" for the short note and "SingLongStart2"
  // for the long one.
  const engine::Subscription listening = game->onTouchBox.Add([&](BoxBase* box) {
    const std::string trigger = (box->IsLongNote() ? "SingLongStart" : "Sing") + std::to_string(box->lane);
    touched.push_back({engine::Ref<BoxBase>(box), rival->animator->GetBool(trigger),
                       scene.LineY() - box->transform()->position().y});
  });
  // The vocal track is silenced first, so the full volume found after the run can only have come
  // from the opponent's hits.
  game->musicController->musicPlayer->SetVolume(true, 0);
  // The hold ends at 5 s, so stopping at 5.5 s leaves time for its release.
  ASSERT_TRUE(scene.RunToMusicTime(5.5f));
  ASSERT_EQ(touched.size(), 2u);
  for (const Touched& t : touched) {
    ASSERT_TRUE(t.box);
    // At or past the line, but by less than one frame's travel: a box that plays itself may be up
    // to a frame late, never early.
    EXPECT_GE(t.pastLine, 0) << "touched in the frame it reached the line";
    EXPECT_LT(t.pastLine, game->boxSpeed / 60 + 1e-4f);
    EXPECT_TRUE(t.singTriggered) << "its character sings";
    EXPECT_EQ(t.box->touchOffset, 0);
  }
  EXPECT_EQ(game->successes.size(), 2u) << "the hit's health change is asked for each";
  EXPECT_FLOAT_EQ(scene.VocalVolume(), 1) << "the vocal track comes back";
  BoxBase* held = touched[1].box.get();
  EXPECT_TRUE(held->isTouchEnded) << "the long one is released by its own end";
  EXPECT_NEAR(held->heldLength, held->sizeY, game->boxSpeed / 60 + 1e-3f);
  // No finger was involved, so the health change above is the hit's only trace in the player's
  // results: no rating, no points, no lane tap.
  EXPECT_EQ(game->perfectCount + game->goodCount + game->coolCount + game->badCount, 0) << "never rated";
  EXPECT_TRUE(game->scores.empty()) << "the opponent never scores";
  EXPECT_TRUE(game->laneTaps.empty()) << "the player's lanes stay still";
}

TEST(NoteBox, BotPlayTouchesEveryPlayerBoxAtTheLineAndHoldsTheLongOnes) {
  JudgingScene scene;
  // The third note is the only long one, held from 4 s to 5 s, and the last note follows at 5.5 s;
  // the run to 6.5 s therefore also covers the time in which a missed box would be booked.
  ProbeController* game = scene.Start({N(3, 0, 0), N(3.5f, 0, 1), N(4, 1, 2), N(5.5f, 0, 3)}, {.botPlay = true});
  ASSERT_NE(game, nullptr);
  std::vector<engine::Ref<BoxBase>> touched;
  const engine::Subscription listening = game->onTouchBox.Add([&](BoxBase* box) { touched.emplace_back(box); });
  ASSERT_TRUE(scene.RunToMusicTime(6.5f));
  ASSERT_EQ(touched.size(), 4u);
  for (const auto& box : touched) EXPECT_EQ(box->hitRating, HitRating::PERFECT) << box->noteStartTime;
  // Unlike the opponent's boxes, those touched by the bot are rated and build the combo, and the
  // hold counts once like a short note.
  EXPECT_EQ(game->perfectCount, 4);
  EXPECT_EQ(game->combo, 4);
  EXPECT_TRUE(touched[2]->isTouchEnded);
  EXPECT_NEAR(touched[2]->heldLength, touched[2]->sizeY, game->boxSpeed / 60 + 1e-3f);
  EXPECT_TRUE(game->misses.empty());
}

TEST(NoteBox, AMissCostsTheStageDamageOrTheLengthUnitsAndAHiddenNoteIsNeverMissed) {
  struct Case {
    const char* name;
    float size;
    bool show;
    float stageDamage;
    int expected;  // -1: no miss
  };
  // Without stage damage the cost is the length in units: 1.6 gives 1, and 8.0 / 3.2 = 2.5 rounds
  // up to 3. Stage damage above zero replaces the units and loses its fraction, so 2.7 costs 2.
  const Case cases[] = {
      {"short", 1.6f, true, 0, 1},
      {"long without stage damage", 8.0f, true, 0, 3},
      {"long with stage damage", 8.0f, true, 2.7f, 2},
      {"hidden", 1.6f, false, 0, -1},
  };
  for (const Case& c : cases) {
    JudgingScene scene;
    ProbeController* game = scene.Start(kQuietChart);
    ASSERT_NE(game, nullptr);
    game->damageReceivedWhenMissNote = c.stageDamage;
    BoxBase* box = scene.PlaceBox(true, 3, c.size, 0.5f, c.show);
    int missesRaised = 0;
    const engine::Subscription listening = box->onMiss.Add([&] { ++missesRaised; });
    // The box already lies 0.5 below the line, so setting the limit to the line makes it overdue
    // at once. That happens only after the listener is in place, so the miss cannot slip by
    // unheard.
    game->passBelowY = scene.LineY();
    // One frame would be enough for the miss; the further ones would expose a box that reports
    // itself again.
    scene.app.RunFrames(3);
    if (c.expected < 0) {
      EXPECT_TRUE(game->misses.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(game->misses.size(), 1u) << c.name << ": once per box";
    EXPECT_EQ(game->misses[0].lane, 3) << c.name;
    EXPECT_EQ(game->misses[0].count, c.expected) << c.name;
    EXPECT_EQ(missesRaised, 1) << c.name;
  }
}

// A chart event bound to a note takes its touch or its miss.
TEST(NoteBox, ChartHooksAnsweringTrueTakeTheTouchOrTheMiss) {
  for (const GameEventPoint point : {GameEventPoint::TOUCHED_NOTE, GameEventPoint::MISS_NOTE}) {
    JudgingScene scene;
    ProbeController* game = scene.Start(kQuietChart);
    ASSERT_NE(game, nullptr);
    auto* handler = engine::GameObject::New("Events")->AddComponent<Kovra::EventHandler>();
    auto event = std::make_shared<Kovra::NoteEventItem>();
    event->eventType = point;
    // Side and id have to match the box: of the two boxes placed below, the one on lane 2 answers
    // to this id and the one on lane 1 does not.
    event->noteID = 2;
    event->noteTag = "";
    event->mustHitSection = true;
    int fired = 0;
    event->onTrigger.AddListener([&fired] { ++fired; });
    handler->AppendNoteEventListener({event});
    auto* screen = engine::GameObject::New("PreGameOver")->AddComponent<PreGameOverController>();
    // Handler and screen join a scene that is already running, so they get a frame before a touch
    // or a miss has to find them.
    scene.app.RunFrame();

    BoxBase* other = scene.PlaceBox(true, 1, 1.6f, 0);
    BoxBase* bound = scene.PlaceBox(true, 2, 1.6f, 0);
    if (point == GameEventPoint::TOUCHED_NOTE) {
      ASSERT_TRUE(scene.Touch(other));
      ASSERT_TRUE(scene.Touch(bound));
      EXPECT_EQ(fired, 1) << "the hook is asked with the box's id, tag and side";
      // The hook takes only part of a touch. Rating and score are booked for both boxes, but the
      // health change is left out for the bound one, and the game-over screen is given that box
      // and the reason instead.
      ASSERT_EQ(game->successes.size(), 1u) << "the taken touch gives no health";
      EXPECT_EQ(game->successes[0].get(), other);
      EXPECT_EQ(game->perfectCount, 2) << "yet it is rated";
      EXPECT_EQ(game->scores.size(), 2u) << "and scored";
      EXPECT_EQ(screen->gameOverReason, GameOverReason::HURT_NOTE);
      EXPECT_EQ(screen->touchNoteTarget.get(), bound);
    } else {
      // Both boxes sit exactly on the line, so the limit is raised by 1 to put them below it; the
      // two misses then fall due in the same run.
      game->passBelowY = scene.LineY() + 1;
      scene.app.RunFrames(2);
      EXPECT_EQ(fired, 1);
      ASSERT_EQ(game->misses.size(), 1u) << "the taken miss is not booked";
      EXPECT_EQ(game->misses[0].lane, 1);
      EXPECT_EQ(screen->missNoteTarget.get(), other) << "the booked miss names its box";
    }
  }
}

TEST(NoteBox, TheRevealShowsTheIconOfAnUntouchedBoxAndKeepsATouchMadeBeforeIt) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  BoxBase* waiting = scene.PlaceBox(true, 0, 1.6f, -3);
  BoxBase* touchedAtOnce = scene.PlaceBox(true, 1, 1.6f, 0);
  ASSERT_TRUE(waiting->icon && touchedAtOnce->icon);
  // Switching the icon off by hand gives the reveal something to undo; an icon that was already
  // visible would prove nothing.
  waiting->icon->set_enabled(false);
  // No frame has run since the box was placed, so this touch comes before the reveal. A reveal
  // that ignored it would bring back the icon of a finished note or make the box touchable again.
  ASSERT_TRUE(scene.Touch(touchedAtOnce));
  scene.app.RunFrames(3);
  EXPECT_TRUE(waiting->icon->enabled());
  EXPECT_TRUE(touchedAtOnce->isTouched);
  EXPECT_TRUE(touchedAtOnce->isTouchEnded);
  EXPECT_FALSE(touchedAtOnce->icon->enabled());
  EXPECT_EQ(game->scores.size(), 1u);
}

// initBox dresses a box from its lists by lane and side, in the note
// colour, with the template's sorting orders read once.
TEST(NoteBox, InitDressesTheBoxByLaneAndSideInTheNoteColour) {
  JudgingScene scene;
  ProbeController* game = scene.Start(kQuietChart);
  ASSERT_NE(game, nullptr);
  engine::GameObject* object = engine::GameObject::New("Note", game->boxsContainer->transform());
  auto* box = object->AddComponent<BoxBase>();
  box->SetInfo(game);
  box->icon = engine::Ref<engine::SpriteRenderer>(object->AddComponent<engine::SpriteRenderer>());
  // The template's order is 10: player notes get 11, opponent notes 10. One box goes through all
  // the cases, so an order read again at the second one would start from the 11 left by the first
  // and fail.
  box->icon->sortingOrder = 10;
  // The alpha differs from the note colour's 1, which shows that red, green and blue are taken
  // over while the alpha stays with the sprite.
  box->icon->color = {1, 1, 1, 0.5f};
  box->customColor = {0.2f, 0.4f, 0.6f, 1};
  std::vector<std::shared_ptr<engine::Sprite>> mine, theirs;
  // The lane is the index into both lists, so each needs four entries; white quads stand for the
  // player's side and black ones for the opponent's.
  for (int lane = 0; lane < 4; ++lane) {
    mine.push_back(StageContent::Quad({1, 1, 1, 1}));
    theirs.push_back(StageContent::Quad({0, 0, 0, 1}));
  }
  box->iconSpriteList = mine;
  box->iconSpriteListOpponent = theirs;
  int inits = 0;
  const engine::Subscription listening = box->onInit.Add([&] { ++inits; });

  struct Case {
    bool opponent;
    bool sameLooks;
    bool show;
    int lane;
    bool theirSprite;
    int order;
  };
  // Looks and order are decided apart: in the third case the opponent's note borrows the player's
  // sprite yet keeps the lower order. The last case shows that a hidden note is dressed all the
  // same and only its icon is off.
  const Case cases[] = {
      {false, false, true, 2, false, 11},
      {true, false, true, 3, true, 10},
      {true, true, true, 1, false, 10},
      {false, false, false, 0, false, 11},
  };
  for (const Case& c : cases) {
    game->opNoteSameWithPlayer = c.sameLooks;
    // The animation index is passed as lane + 4 so that it cannot be mistaken for the lane or for
    // the note id, which here equals the lane.
    box->initBox(7, 0.5f, {0, 3, 0}, c.lane, c.lane + 4, c.opponent, c.show, "tag", 12, c.lane, 64);
    const auto& expected = c.theirSprite ? theirs : mine;
    EXPECT_EQ(box->icon->sprite, expected[c.lane]) << c.lane;
    EXPECT_EQ(box->icon->sortingOrder, c.order) << "the player's notes draw over the opponent's";
    EXPECT_EQ(box->icon->enabled(), c.show);
    EXPECT_EQ(box->animIndex, c.lane + 4);
    EXPECT_EQ(box->noteId, c.lane);
  }
  EXPECT_FLOAT_EQ(box->icon->color.g, 0.4f);
  EXPECT_FLOAT_EQ(box->icon->color.a, 0.5f) << "the sprite keeps its own alpha";
  EXPECT_EQ(inits, 4);

  // An animated theme's frames go to the icon's frame animator.
  auto* frames = object->AddComponent<NoteSpriteList>();
  // Only lane 2 gets frames, so the box initialised below has to pick its entry by lane. The list
  // is added after four earlier inits, which means a box must look for it at each init and not
  // just at the first.
  frames->iconSpriteList.resize(4);
  frames->iconSpriteList[2].sprites = {mine[0], mine[1]};
  auto* animate = object->AddComponent<ImageAnimate>();
  box->initBox(8, 0.5f, {0, 3, 0}, 2, 2, false, true, "", 13, 2, 64);
  EXPECT_EQ(animate->spriteList, frames->iconSpriteList[2].sprites);
  EXPECT_TRUE(animate->isPlaying);
}

}  // namespace
