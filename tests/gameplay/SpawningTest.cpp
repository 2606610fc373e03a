// Note spawning over one small chart: which notes become boxes, which are
// dropped and counted, which are hidden, their sides and the group rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "chart/BoxBaseData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/EventHandler.h"
#include "ui/GameObjectPool.h"

namespace {

using gameplay_test::Chart;
using gameplay_test::MusicFixture;
using gameplay_test::N;

// Loads `notes`, gives the game its container, lanes and note templates,
// and spawns everything up to 100 s; the boxes in spawn order.
std::vector<BoxBase*> SpawnAll(MusicFixture& f, const std::vector<N>& notes, float minTimeBetweenTwoNote = -1) {
  // The chart must be loaded before the set-up below, and the whole set-up must be done before
  // GenerateNote. The boxes are therefore made from templates, pools and a speed that are already
  // in place.
  f.Load(Chart(120, notes), 20);
  GameController& game = *f.game;
  engine::Transform* root = game.transform();
  game.boxsContainer = engine::Ref<engine::GameObject>(engine::GameObject::New("Boxes", root));
  for (int lane = 0; lane < 4; ++lane) {
    engine::GameObject* point = engine::GameObject::New("Lane", root);
    // The four lanes stand 1.6 apart and symmetric about the middle: x is -2.4, -0.8, 0.8 and 2.4,
    // each at height 5.9.
    point->transform()->set_localPosition({-2.4f + 1.6f * lane, 5.9f, 0});
    game.defaulBoxPos[lane] = engine::Ref<engine::Transform>(point->transform());
  }
  game.boxSquarePrefab = engine::Ref<engine::GameObject>(DefaultNoteTemplates::BuildShort(root));
  game.boxSquareLongPrefab = engine::Ref<engine::GameObject>(DefaultNoteTemplates::BuildLong(root));
  // Both pools are stored in the game before spawning, because the boxes are read back from these
  // same two fields once GenerateNote has run.
  game.boxSquarePool = game.GetPoolGameObject("", false);
  game.boxSquareLongPool = game.GetPoolGameObject("", true);
  // With -1 two notes of a chord both spawn, while a positive gap such as 0.2 lets just one of
  // them through, as the chord cases below show.
  game.minTimeBetweenTwoNote = minTimeBetweenTwoNote;
  game.distanceMoving = 8.8f;
  // The distance is set first because the travel time has to fit it: 8.8 at a speed of 6.25 gives
  // 1.408 s.
  game.ChangeSpeed(6.25f);
  game.spawnHorizon = 100;
  game.GenerateNote();
  std::vector<BoxBase*> boxes;
  for (auto* pool : {game.boxSquarePool.get(), game.boxSquareLongPool.get()})
    for (const auto& object : pool->inUseObjects) boxes.push_back(object->GetComponent<BoxBase>());
  // Short and long boxes come from separate pools, so the joined list is grouped by kind. Sorting
  // by boxID brings back the spawn order, which the tests rely on when they index boxes.
  std::sort(boxes.begin(), boxes.end(), [](BoxBase* a, BoxBase* b) { return a->boxID < b->boxID; });
  return boxes;
}

std::vector<float> Starts(const std::vector<BoxBase*>& boxes) {
  std::vector<float> starts;
  for (const BoxBase* box : boxes) starts.push_back(box->noteStartTime);
  return starts;
}

// Each case lists start, length and lane of its notes and the start times that survive. A dropped
// note still raises generatedNoteCount, so the count is compared with the size of the chart and
// not with the number of boxes.
TEST(Spawning, SpacingRulesDropNotesAndCountThem) {
  struct Case {
    const char* name;
    std::vector<N> notes;
    float minGap;
    std::vector<float> spawned;
  };
  // The long note of the second and third case lasts from 1 to 2. A short note at 1.5 lies wholly
  // inside it and is dropped, but one of length 0.6 ends at 2.1 and stays. In the last case the
  // long note ends at 4, so a note at 2.5 comes 1.5 s before that end and is dropped although its
  // lane is another one.
  const std::vector<Case> cases = {
      {"same lane 0.005 s apart", {N(1, 0, 0), N(1.005f, 0, 0)}, -1, {1}},
      {"inside a long note", {N(1, 1, 0), N(1.5f, 0, 0)}, -1, {1}},
      {"inside a long note, ending no earlier", {N(1, 1, 0), N(1.5f, 0.6f, 0)}, -1, {1, 1.5f}},
      {"a chord on easy", {N(1, 0, 0), N(1, 0, 1), N(1, 0, 2)}, 0.2f, {1}},
      {"a chord on normal", {N(1, 0, 0), N(1, 0, 1)}, -1, {1, 1}},
      {"over a second before the last end", {N(1, 3, 0), N(2.5f, 0, 1)}, -1, {1}},
  };
  for (const Case& c : cases) {
    // A new engine and game per case keep pools, counts and box numbers apart. The engine is
    // declared first so that it outlives the fixture built on it.
    engine::testing::HeadlessEngine app;
    MusicFixture f(app);
    const std::vector<BoxBase*> boxes = SpawnAll(f, c.notes, c.minGap);
    EXPECT_EQ(Starts(boxes), c.spawned) << c.name;
    EXPECT_EQ(f.game->generatedNoteCount, static_cast<int>(c.notes.size())) << c.name << ": dropped notes count";
  }
}

// The first note would last from 1 to 2, but the second starts at 1.5 in the same lane. The first
// keeps 0.5 s, which at speed 6.25 is a length of 3.125.
TEST(Spawning, ALongNoteInsideALongNoteCutsItToItsOwnStart) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  const std::vector<BoxBase*> boxes = SpawnAll(f, {N(1, 1, 0), N(1.5f, 0.6f, 0)});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[0]->scaledLength, 0.5f * 6.25f, 1e-4);
  EXPECT_TRUE(boxes[1]->isLastBox);
  EXPECT_FALSE(boxes[0]->isLastBox);
  EXPECT_EQ(boxes[1]->previousBox.get(), boxes[0]) << "boxes are chained";
}

TEST(Spawning, AnOpponentNoteCloseAfterThePlayersIsHidden) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  // The opponent's notes come 0.5 s and 1.6 s after the player's. The nearer one still gets a box,
  // so the list holds three and hiding shows only in isShowNote.
  const std::vector<BoxBase*> boxes = SpawnAll(f, {N(1, 0, 0), N(1.5f, 0, 1, false), N(2.6f, 0, 2, false)});
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_FALSE(boxes[1]->isShowNote) << "0.5 s after the player's note";
  EXPECT_TRUE(boxes[2]->isShowNote);
  EXPECT_TRUE(boxes[1]->isOpponent);
}

// The note at 2 has a negative lane and the note at 3 meets the veto. Unlike notes dropped for
// spacing, neither is counted, so the count stops at 1 of 3 and the box at 1 is not marked as
// last.
TEST(Spawning, VetoedAndNegativeNotesAreNotCountedAndNoBoxIsLast) {
  engine::testing::HeadlessEngine app;
  auto* handler = engine::GameObject::New("Events")->AddComponent<Kovra::EventHandler>();
  auto veto = std::make_shared<Kovra::NoteEventItem>();
  veto->eventType = GameEventPoint::GENERATE_NOTE;
  veto->noteID = 2;
  veto->mustHitSection = true;
  veto->ignoreGenerateNote = true;
  handler->AppendNoteEventListener({veto});
  app.RunFrame();
  MusicFixture f(app);
  const std::vector<BoxBase*> boxes = SpawnAll(f, {N(1, 0, 0), N(2, 0, -1), N(3, 0, 2)});
  EXPECT_EQ(Starts(boxes), (std::vector<float>{1}));
  EXPECT_EQ(f.game->generatedNoteCount, 1);
  EXPECT_FALSE(boxes[0]->isLastBox) << "the chart's count is never reached";
}

TEST(Spawning, ASpawnEventThatDoesNotVetoFiresAndTheNoteStillSpawns) {
  engine::testing::HeadlessEngine app;
  auto* handler = engine::GameObject::New("Events")->AddComponent<Kovra::EventHandler>();
  auto watch = std::make_shared<Kovra::NoteEventItem>(2, "", "None", "", "", "", true, GameEventPoint::GENERATE_NOTE, -1);
  // Two notes spawn but the event matches only one of them, hence a single call.
  int fired = 0;
  watch->onTrigger.AddListener([&fired] { ++fired; });
  handler->AppendNoteEventListener({watch});
  app.RunFrame();
  MusicFixture f(app);
  const std::vector<BoxBase*> boxes = SpawnAll(f, {N(1, 0, 0), N(3, 0, 2)});
  EXPECT_EQ(Starts(boxes), (std::vector<float>{1, 3}));
  EXPECT_EQ(fired, 1);
}

// The two swaps cancel each other: a player's note changes side under either one and keeps its
// side under both. The last case starts from an opponent's note, which one swap hands to the
// player.
TEST(Spawning, TheSideIsTheChartsFlippedByTheSwapOptionAndTheSongsDataSwap) {
  struct Case {
    bool swapOption, dataSwap, chartPlayer, player;
  };
  for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                        Case{true, true, true, true}, Case{true, false, false, true}}) {
    engine::testing::HeadlessEngine app;
    gameplay_test::MakePlayState()->isSwapCharacter = c.swapOption;
    MusicFixture f(app);
    f.game->isDataSwap = c.dataSwap;
    const std::vector<BoxBase*> boxes = SpawnAll(f, {N(3, 0, 0, c.chartPlayer)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(!boxes[0]->isOpponent, c.player) << "swap " << c.swapOption << " data " << c.dataSwap;
  }
}

TEST(Spawning, GroupNoteModeGivesThreeBoxesOnOneRowPairedByLanes) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.game->isTestGroupNote = true;
  const std::vector<BoxBase*> boxes = SpawnAll(f, {N(2, 0, 0), N(4, 0, 2)});
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(f.game->generatedNoteCount, 2) << "the extra boxes are not chart notes";
  for (int row = 0; row < 2; ++row) {
    // Spawn order puts the three boxes of a chart note next to each other, so row 0 is boxes 0 to
    // 2 and row 1 is boxes 3 to 5.
    BoxBase* const* group = &boxes[row * 3];
    const float y = group[0]->transform()->localPosition().y;
    for (int k = 1; k < 3; ++k) EXPECT_FLOAT_EQ(group[k]->transform()->localPosition().y, y);
  }
  // Row one: lanes 0, 1, 2 -> 0 with 1. Row two: lanes 2, 3, 0 -> 2 with 3.
  EXPECT_EQ(boxes[0]->relationshipBox.get(), boxes[1]);
  EXPECT_EQ(boxes[3]->relationshipBox.get(), boxes[4]);
  EXPECT_EQ(boxes[4]->relationshipBox.get(), boxes[3]);
}

}  // namespace
