// The Skipstone road on a small fixture (a tile list, the level generator
// with its three pools, a ball, no stage): the lanes chosen per note, the
// notes it takes or passes over, the padding of a short road, moving
// platforms and their chance, the timing by experience, the far platforms
// hidden; the ball's hop height, its first speed and its revival; the
// platform's icon and colour, its hit triggers and its miss flash.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/MovingLoop.h"
#include "util/RandomUtil.h"

namespace {

using namespace Skipstone;

// A player's note as the tests write it. The id steers the lane, by how it compares with the id
// before it; a negative one is a note that gets no platform.
struct Note {
  float time;
  int id;
};

// Fixture that wires the road by hand. The music controller holds the notes, the game controller
// passes the queries on, and the generator turns the answers into platforms drawn from its pools,
// spaced by the ball's speed. A test fills the list with Lay, or calls the generator directly on
// platforms of its own.
class SkipstoneRoad : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
  SkipstoneLevelData* tiles = nullptr;
  SkipstoneMusicController* music = nullptr;
  SkipstoneGameController* game = nullptr;
  LevelGenerator* road = nullptr;
  Player* ball = nullptr;
  Pool* plain = nullptr;
  Pool* moving = nullptr;
  Pool* backs = nullptr;

  void SetUp() override {
    // Lanes and moving platforms are drawn at random; a fixed seed makes every run draw the same
    // ones.
    RandomUtil::Seed(11);
    engine::GameObject* musicObject = engine::GameObject::New("MusicController");
    tiles = musicObject->AddComponent<SkipstoneLevelData>();
    music = musicObject->AddComponent<SkipstoneMusicController>();
    music->levelData = engine::Ref<LevelData>(tiles);
    // The controller only answers note queries here: it never wakes.
    engine::GameObject* gameObject = engine::GameObject::New("Game");
    // Must come before the component is added: on an active object the controller would wake at
    // once, with none of its references set.
    gameObject->SetActive(false);
    game = gameObject->AddComponent<SkipstoneGameController>();
    // One music object under two fields, first by its base type and then by its own. Both have to
    // point at the same controller, or the cursors would drift apart.
    game->musicController = engine::Ref<MusicController>(music);
    game->skipstoneMusic = engine::Ref<SkipstoneMusicController>(music);
    // The side the road asks for: notes whose mustHit is true, which are the player's.
    game->isMustHit = true;
    ball = engine::GameObject::New("Ball")->AddComponent<Player>();
    plain = NewPool("Plain", "");
    moving = NewPool("Moving", std::string(LevelGenerator::kMovingTag));
    backs = NewPool("Back", "");
    engine::GameObject* roadObject = engine::GameObject::New("Road");
    road = roadObject->AddComponent<LevelGenerator>();
    road->platformPool = engine::Ref<Pool>(plain);
    road->movingPlatformPool = engine::Ref<Pool>(moving);
    road->platformBackPool = engine::Ref<Pool>(backs);
    road->gameController = engine::Ref<SkipstoneGameController>(game);
    road->player = engine::Ref<Player>(ball);
    // Sets the lane timing here because the lane test calls ChooseLane without laying a road
    // first.
    road->InitPlatformPosXConfig();
    auto* manager = engine::GameObject::New("Manager")->AddComponent<SkipstoneGameManager>();
    manager->levelGenerator = engine::Ref<LevelGenerator>(road);
    manager->player = engine::Ref<Player>(ball);
  }

  // Makes a pool with an inactive template and nothing in stock, so every platform is made when it
  // is first asked for. The tag is set on the template, and the items made from it carry it; the
  // tests know a moving platform by it.
  Pool* NewPool(const std::string& name, const std::string& tag) {
    engine::GameObject* item = engine::GameObject::New(name + "Item");
    item->AddComponent<Platform>();
    item->set_tag(tag);
    item->SetActive(false);
    auto* pool = engine::GameObject::New(name + "Pool")->AddComponent<Pool>();
    pool->startAmount = 0;
    pool->itemPrefab = engine::Ref<engine::GameObject>(item);
    return pool;
  }

  // The player's notes (an opponent's note between each pair, which the
  // road never takes) and the road laid on them.
  void Lay(const std::vector<Note>& notes) {
    // Each note given here becomes two in the list: the player's at an even index and the
    // opponent's 0.01 s later at the odd one after it. So the player's second note is entry 2 and
    // the third is entry 4.
    for (const Note& n : notes) {
      tiles->listNotesData.push_back(
          std::make_shared<TileNote>(int(tiles->listNotesData.size()), n.time, n.id, true, 0, ""));
      tiles->listNotesData.push_back(
          std::make_shared<TileNote>(int(tiles->listNotesData.size()), n.time + 0.01f, 0, false, 0, ""));
    }
    // The cursors go back to the start before Init, which takes notes from wherever they stand.
    // The notes are added to the list and not replaced, so a second Lay on the same fixture would
    // extend the first chart.
    music->resetData();
    road->Init();
  }

  // Goes through at(), so an index past the road's end throws instead of reading outside the list.
  const Platform& At(size_t index) const { return *road->activePlatforms.at(index)->GetComponent<Platform>(); }
  // The song times of the platforms in road order, the one at the front first.
  std::vector<float> Times() const {
    std::vector<float> times;
    for (const auto& object : road->activePlatforms) times.push_back(object->GetComponent<Platform>()->timePlay);
    return times;
  }
};

// The road always opens with seven platforms here. The first uses no note, so the notes at 1 to 6
// fill the rest and the one at 7 is left for later. The platform of the note at 3 stands at z 32:
// 3.2 s at 10 units a second.
TEST_F(SkipstoneRoad, TheFirstPlatformIsInTheMiddleLaneAtTheStartWithoutANote) {
  Lay({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}});
  ASSERT_EQ(road->activePlatforms.size(), 7u);
  EXPECT_EQ(At(0).currentLane, LevelGenerator::LANE_2);
  EXPECT_FLOAT_EQ(road->activePlatforms[0]->transform()->position().x, 0);
  EXPECT_FLOAT_EQ(At(0).timePlay, 0);
  EXPECT_EQ(At(0).noteData, nullptr);
  ASSERT_EQ(road->backPlatforms.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(road->backPlatforms[i]->transform()->position().z, road->activePlatforms[i]->transform()->position().z);
    EXPECT_FALSE(road->activePlatforms[i]->CompareTag(LevelGenerator::kMovingTag)) << "Init never places a moving one";
  }
  // Each platform stands 0.2 s of song time after its note at the ball's speed.
  EXPECT_FLOAT_EQ(road->activePlatforms[3]->transform()->position().z, (3 + 0.2f) * ball->SpeedMoving);
}

TEST_F(SkipstoneRoad, ANoteTooSoonAfterThePreviousPlatformIsTakenWithoutOne) {
  Lay({{1, 0}, {1.1f, 0}, {1.2f, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  // The gap is measured from the last platform and not from the last note. 1.1 is 0.1 s after the
  // platform at 1 and is dropped; 1.2 is only 0.1 s after the dropped note but 0.2 s after that
  // platform, so it gets one.
  EXPECT_EQ(Times(), (std::vector<float>{0, 1, 1.2f, 2, 3, 4, 5}));
  EXPECT_TRUE(tiles->listNotesData[2]->isTaken) << "1.1 s is consumed";
  EXPECT_EQ(At(2).noteData, tiles->listNotesData[4]);
}

TEST_F(SkipstoneRoad, AShortChartIsPaddedWithNotelessPlatformsThirtySecondsApart) {
  struct Case {
    std::vector<Note> notes;
    std::vector<float> times;
    // Of the 60 failing notes the search takes 50, which leaves 10.
    size_t untaken;  // the player's notes the road has not reached
  };
  const std::vector<Case> cases = {
      {{}, {0, 30, 60, 90, 120, 150, 180}, 0},
      {{{2, 1}}, {0, 2, 32, 62, 92, 122, 152}, 0},
      // Negative ids are failures: the fiftieth ends the search and the
      // notes after it stay where they are.
      {std::vector<Note>(60, Note{5, -1}), {0, 30, 60, 90, 120, 150, 180}, 10},
  };
  // Padding counts from the last platform's time, so a single note at 2 is followed by 32, 62 and
  // so on, and an empty chart by 30, 60 and so on from the first platform at 0.
  for (const Case& c : cases) {
    // Builds a second set of objects and points the fixture at it. Without this, Lay would add to
    // the previous case's notes.
    SetUp();
    Lay(c.notes);
    EXPECT_EQ(Times(), c.times) << c.notes.size() << " notes";
    size_t untaken = 0;
    // The sum adds 1 for each note that is the player's and still free; the opponent's notes are
    // never taken and would spoil the count.
    for (const auto& note : tiles->listNotesData) untaken += note->mustHit && !note->isTaken;
    EXPECT_EQ(untaken, c.untaken);
    for (size_t i = 1; i < road->activePlatforms.size(); ++i) {
      // No chart above has a note later than 5 s, so a time of 30 or more can only be padding.
      if (At(i).timePlay >= 30) {
        EXPECT_EQ(At(i).noteData, nullptr);
      }
    }
    // The ball's first hop and the generator's next target are there.
    EXPECT_NE(road->GetNextPlatform(), nullptr);
  }
}

TEST_F(SkipstoneRoad, LanesFollowTheNoteIdsByAStepThatGrowsWithTheGap) {
  struct Case {
    int lane;
    int before, after;
    float gap;
    std::set<int> lanes;
  };
  // At the default timing a gap of 0.8 s or more allows a step of 3 or 4 lanes, 0.6 s a step of 2
  // or 3, 0.15 s a step of 2, and below that a step of 1. The result is held within lanes 0 to 4,
  // so lane 2 with a step of 3 ends in 4. Equal ids keep the lane, and so does a change between
  // ids 1 and 2, however long the gap.
  const std::vector<Case> cases = {
      {2, 0, 0, 5, {2}},      {3, 1, 2, 5, {3}},      {3, 2, 1, 5, {3}},
      {0, 0, 3, 0.8f, {3, 4}}, {0, 0, 3, 0.6f, {2, 3}}, {0, 0, 3, 0.15f, {2}}, {0, 0, 3, 0.14f, {1}},
      {4, 3, 0, 0.6f, {1, 2}}, {2, 0, 3, 0.8f, {4}},   {1, 3, 0, 0.8f, {0}},   {2, 1, 3, 0.1f, {3}},
      {4, 0, 3, 0.8f, {4}},   {0, 3, 1, 2, {0}},
  };
  engine::GameObject* first = plain->GetItem();
  engine::GameObject* second = plain->GetItem();
  Platform& previous = *first->GetComponent<Platform>();
  Platform& next = *second->GetComponent<Platform>();
  for (const Case& c : cases) {
    previous.currentLane = c.lane;
    previous.noteID = c.before;
    // With the previous platform at time 0, the next one's time is the gap itself.
    previous.timePlay = 0;
    next.noteID = c.after;
    next.timePlay = c.gap;
    std::set<int> seen;
    // Where two lanes are possible, forty draws are enough to see both. Comparing whole sets then
    // catches a lane that is missing as well as one that should not occur.
    for (int draw = 0; draw < 40; ++draw) {
      const LaneChoice choice = road->ChooseLane(first, *second);
      seen.insert(choice.lane);
      // Equality is allowed because a ball already in the outer lane has nowhere further to go.
      if (c.after > c.before) {
        EXPECT_GE(choice.lane, c.lane) << "a higher id never moves left";
      }
      if (c.after < c.before) {
        EXPECT_LE(choice.lane, c.lane) << "a lower id never moves right";
      }
    }
    EXPECT_EQ(seen, c.lanes) << "lane " << c.lane << " ids " << c.before << " to " << c.after << " gap " << c.gap;
  }
  // With no platform before it there is nothing to step from, so the choice is the middle lane.
  EXPECT_EQ(road->ChooseLane(nullptr, *second).lane, LevelGenerator::LANE_2);
}

TEST_F(SkipstoneRoad, TheMovingChanceGrowsByThirtyAfterEachRefusalAndSurvivesInit) {
  // From a fresh road: a roll is accepted up to the chance (0, 30, 60, 90,
  // 120 percent points), then the chance starts again at 30.
  const std::vector<std::pair<int, bool>> rolls = {{1, false}, {31, false}, {61, false}, {91, false},
                                                   {99, true},  {31, false}, {30, true}};
  // The last two rolls check the restart: 31 is refused at a chance of 30, which raises it to 60,
  // and 30 is then accepted, which puts it back to 30. The rolls depend on each other and must
  // stay in this order.
  for (const auto& [roll, moves] : rolls) EXPECT_EQ(road->IsProbabilityMovingNote(roll), moves) << roll;
  EXPECT_FLOAT_EQ(road->movingChance, 30);
  // Gaps under 0.5 s on either side never consult the chance.
  EXPECT_FALSE(road->IsPlatformMoving(0.49f, 5));
  EXPECT_FALSE(road->IsPlatformMoving(5, 0.49f));
  // Still 30: a refusal for a short gap is not a failed roll and must not raise the chance.
  EXPECT_FLOAT_EQ(road->movingChance, 30);
  Lay({{1, 0}, {2, 0}});
  EXPECT_FLOAT_EQ(road->movingChance, 30);
}

TEST_F(SkipstoneRoad, AMovingPlatformIsPlacedAfterInitAndGoesBackToTheMovingPool) {
  // Twenty notes are enough that no padding joins in: Init uses six and at most nine more
  // platforms are asked for. At 1 s apart the gaps are long enough for the chance to be consulted.
  std::vector<Note> notes;
  for (int i = 1; i <= 20; ++i) notes.push_back({float(i), 0});
  road->movingChance = 100;
  Lay(notes);
  // The first platform added after Init goes to the back of the road, and at a chance of 100 it is
  // a moving one.
  ASSERT_NE(road->GetNextPlatform(), nullptr);
  ASSERT_TRUE(road->activePlatforms.back()->CompareTag(LevelGenerator::kMovingTag));
  // The pointer stays valid after the platform has left the road, because the pool keeps the
  // object and only switches it off.
  const engine::GameObject* mover = road->activePlatforms.back().get();
  // Low enough to outlast the raises: eight refusals at 30 each add only 240. A further moving
  // platform could change the pool's count.
  road->movingChance = -1000;  // nothing more moves
  const size_t waiting = moving->count();
  // Each call drops the platform at the front, so the mover works its way forward. The bound of 7
  // stops the loop if it never gets there, and the check below then fails.
  for (int i = 0; i < 7 && road->activePlatforms.front().get() != mover; ++i) road->GetNextPlatform();
  ASSERT_EQ(road->activePlatforms.front().get(), mover);
  // The mover is now at the front, so this call retires it; its tag sends it to the moving pool
  // and not to the plain one.
  road->GetNextPlatform();
  EXPECT_EQ(moving->count(), waiting + 1);
  EXPECT_FALSE(mover->activeSelf());
}

TEST_F(SkipstoneRoad, ThePlayersExperiencePicksTheLaneTiming) {
  struct Case {
    int exp;
    float fourLanes, threeLanes, twoLanes, oneLane;
  };
  // 9999998 and 9999999 pin the border between the two timings from both sides. A negative
  // experience gets the longer times, like the highest.
  for (const Case& c : std::vector<Case>{{0, 0.8f, 0.6f, 0.15f, 0.1f},
                                         {9999998, 0.8f, 0.6f, 0.15f, 0.1f},
                                         {9999999, 1.5f, 0.9f, 0.4f, 0.2f},
                                         {-1, 1.5f, 0.9f, 0.4f, 0.2f}}) {
    // Written before the call below, which is what reads it; a change of experience has no effect
    // on a road until its configuration is set up again.
    engine::PreferenceStore::Default().SetInt(PlayerDataPrefs::playerExpKey, c.exp);
    road->InitPlatformPosXConfig();
    const DNBChangeLaneConfig& t = road->laneChangeConfig;
    EXPECT_EQ((std::vector<float>{t.time_change_4_lane, t.time_change_3_lane, t.time_change_2_lane,
                                  t.time_change_1_lane}),
              (std::vector<float>{c.fourLanes, c.threeLanes, c.twoLanes, c.oneLane}))
        << c.exp;
  }
}

TEST_F(SkipstoneRoad, APlatformEightyUnitsAheadIsHiddenAndShowsAgainNearer) {
  // At 10 units a second a note at 7.6 s stands at z 78, one at 7.9 s at 81.
  Lay({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {7.6f, 0}, {7.9f, 0}});
  // Called by hand, so no frame runs and the ball stays exactly where the test puts it. Entries 5
  // and 6 are the fifth and sixth notes, as entry 0 has none.
  road->FixedUpdate();
  EXPECT_TRUE(road->activePlatforms[5]->activeSelf());
  EXPECT_FALSE(road->activePlatforms[6]->activeSelf());
  // From z 2 the platform at 81 is 79 ahead, just inside the limit of 80.
  ball->transform()->set_position({0, 0, 2});
  road->FixedUpdate();
  EXPECT_TRUE(road->activePlatforms[6]->activeSelf());
}

TEST_F(SkipstoneRoad, APlatformsHitFiresItsTriggersAndItsMissFlashRunsThreeTimesThenEndsClear) {
  engine::GameObject* object = engine::GameObject::New("Tile");
  auto* platform = object->AddComponent<Platform>();
  // A bare platform does nothing either way.
  platform->Hit(true);
  platform->PlayFailEff();
  platform->Reset();
  nlohmann::json triggers = nlohmann::json::array();
  for (const char* name : {Platform::kHitTrigger, Platform::kPerfectTrigger})
    triggers.push_back({{"name", name}, {"type", "trigger"}});
  // No transitions: a fired trigger stays set for the test to read.
  const nlohmann::json controller = {{"name", "Tile"}, {"parameters", triggers}, {"states", {{{"name", "Rest"}}}}};
  platform->anim = engine::Ref<engine::Animator>(
      object->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(controller)));
  for (const bool perfect : {false, true}) {
    // Triggers stay set here, so without these resets the hit trigger of the first round would
    // satisfy the check of the second.
    platform->anim->ResetTrigger(Platform::kHitTrigger);
    platform->anim->ResetTrigger(Platform::kPerfectTrigger);
    platform->Hit(perfect);
    EXPECT_TRUE(platform->anim->GetBool(Platform::kHitTrigger));
    EXPECT_EQ(platform->anim->GetBool(Platform::kPerfectTrigger), perfect);
  }

  auto* mesh = engine::GameObject::New("Flash", object->transform())->AddComponent<engine::MeshRenderer>();
  mesh->material().color.a = 0;
  platform->meshRenderer = engine::Ref<engine::MeshRenderer>(mesh);
  auto alpha = [&] { return mesh->material().color.a; };
  // Up over 0.1 s, down over 0.1 s, three times: alpha by time since the start.
  struct Sample {
    double at;
    float alpha;
  };
  platform->PlayFailEff();
  // Remembered to show later that the flash is replayed and not made anew for every miss.
  const engine::tweening::TweenCore* flash = platform->flash().core().get();
  double now = 0;
  for (const Sample& s : std::vector<Sample>{{0.1, 1}, {0.2, 0}, {0.3, 1}, {0.4, 0}, {0.5, 1}}) {
    // The samples are times since the start, so each step runs only the difference from the one
    // before.
    app.RunFor(s.at - now);
    now = s.at;
    EXPECT_NEAR(alpha(), s.alpha, 0.2f) << s.at;
  }
  app.RunFor(0.3);
  EXPECT_FLOAT_EQ(alpha(), 0) << "over after 0.6 s, clear";
  app.RunFor(0.3);
  EXPECT_FLOAT_EQ(alpha(), 0) << "and no fourth time";
  EXPECT_EQ(platform->flash().core().get(), flash) << "the ended flash is kept for the next miss";

  // A second flash starts from the beginning; Reset ends one at once.
  platform->PlayFailEff();
  // At 0.15 s the first flash is on its way down. Restarted, it peaks 0.1 s later; had it simply
  // gone on, it would be at 0.25 s, part way up its second rise and away from the peak.
  app.RunFor(0.15);
  platform->PlayFailEff();
  app.RunFor(0.1);
  EXPECT_NEAR(alpha(), 1, 0.2f) << "restarted, at its first peak";
  // The alpha is clear as soon as Reset returns, with no frame run, so a platform going back to
  // its pool does not carry a half-shown flash with it.
  platform->Reset();
  EXPECT_FLOAT_EQ(alpha(), 0);
  app.RunFor(0.3);
  EXPECT_FLOAT_EQ(alpha(), 0) << "nothing of the flash goes on";
  platform->PlayFailEff();
  app.RunFor(0.1);
  EXPECT_NEAR(alpha(), 1, 0.2f) << "after a reset the same flash plays again";
  EXPECT_EQ(platform->flash().core().get(), flash);
}

TEST_F(SkipstoneRoad, ABallRunsAtTenBeforeItsSpeedIsSetAndRevivesOntoAStillPlatform) {
  engine::GameObject* part = engine::GameObject::New("Jumping", ball->transform());
  ball->jumpingPart = engine::Ref<engine::GameObject>(part);
  EXPECT_FLOAT_EQ(ball->SpeedMoving, 10);
  ball->StartMoving();
  app.RunFor(1);
  EXPECT_NEAR(ball->transform()->position().z, 10, 0.2f);

  // Reviving before any platform was picked up only stops the ball.
  ball->Revive();
  EXPECT_FALSE(ball->isMoving);
  EXPECT_NEAR(ball->transform()->position().z, 10, 0.2f);

  engine::GameObject* mover = moving->GetItem();
  auto* loop = mover->AddComponent<MovingLoop>();
  // Makes sure the loop is running beforehand, so that finding it off later is the work of Revive.
  ASSERT_TRUE(loop->enabled());
  mover->transform()->set_position({2, 0, 7});
  // An odd scale, as if caught in the middle of a squash; Revive must put it back to 1 on every
  // axis.
  part->transform()->set_localScale({0.5f, 0.5f, 2});
  ball->StartMoving();
  ball->currentPlatform = engine::Ref<engine::Transform>(mover->transform());
  ball->Revive();
  EXPECT_FALSE(ball->isMoving);
  EXPECT_FALSE(loop->enabled()) << "the platform stays under the ball";
  // The platform's position is split in two: its depth of 7 goes to the ball itself, its x of 2 to
  // offsetX and the jumping part, whose height returns to 0.
  EXPECT_FLOAT_EQ(ball->transform()->position().z, 7);
  EXPECT_FLOAT_EQ(ball->offsetX, 2);
  EXPECT_EQ(part->transform()->localPosition(), (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(part->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(ball->currentPlatform.get(), mover->transform());
}

TEST_F(SkipstoneRoad, AHopPeaksHalfWayAtAHeightCappedAtFour) {
  struct Case {
    float length, progress, height;
  };
  Lay({{1, 0}, {2, 0}, {3, 0}});
  engine::GameObject* part = engine::GameObject::New("Jumping", ball->transform());
  ball->jumpingPart = engine::Ref<engine::GameObject>(part);
  engine::GameObject* from = engine::GameObject::New("From");
  engine::GameObject* to = engine::GameObject::New("To");
  to->AddComponent<Platform>();
  ball->currentPlatform = engine::Ref<engine::Transform>(from->transform());
  ball->targetPlatform = engine::Ref<engine::Transform>(to->transform());
  // The height is half the length times the sine of the progress over a half turn, cut off at 4.
  // For length 4 at a quarter that is 2 x 0.7071 = 1.41421. The cut applies to the result and not
  // to the peak: length 20 gives 7.07 at a quarter and so 4, while at 0.98 it gives 10 x 0.0628 =
  // 0.6279, under the cap.
  for (const Case& c : std::vector<Case>{
           {8, 0, 0}, {8, 0.5f, 4}, {4, 0.5f, 2}, {4, 0.25f, 1.41421f}, {20, 0.5f, 4}, {20, 0.25f, 4}, {20, 0.98f, 0.6279f}}) {
    to->transform()->set_position({0, 0, c.length});
    // The hop starts at z 0, so the ball's depth over the length is the progress. No case reaches
    // 1, as that would land the ball and change its target.
    ball->transform()->set_position({0, 0, c.length * c.progress});
    ball->UpdateJump();
    EXPECT_NEAR(part->transform()->localPosition().y, c.height, 1e-3f) << "length " << c.length << " at " << c.progress;
    EXPECT_EQ(ball->targetPlatform->gameObject(), to) << "no landing before the target's depth";
  }
}

TEST_F(SkipstoneRoad, APlatformsIconSitsByItsPivotAndKeepsItsAlpha) {
  engine::GameObject* object = plain->GetItem();
  Platform& platform = *object->GetComponent<Platform>();
  engine::GameObject* icon = engine::GameObject::New("Icon", object->transform());
  // Switched off first, so that the check below proves SetSprite turns the icon on.
  icon->SetActive(false);
  platform.sprite = engine::Ref<engine::SpriteRenderer>(icon->AddComponent<engine::SpriteRenderer>());
  platform.sprite->color = {1, 1, 1, 0.5f};
  struct Case {
    engine::Vec2 pivot;
    float depth;
  };
  // Only a pivot right at the bottom edge moves the icon to -1.6; a height of 0.01 already counts
  // as raised and leaves the depth at 0.
  for (const Case& c : std::vector<Case>{{{0.5f, 0}, -1.6f}, {{0.5f, 0.5f}, 0}, {{0.5f, 0.01f}, 0}}) {
    platform.SetSprite(7, engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {}, c.pivot));
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(platform.noteID, 7) << "the full id";
    EXPECT_EQ(icon->transform()->localPosition(), (engine::Vec3{0, 0.23f, c.depth})) << c.pivot.y;
  }
  // The colour given has an alpha of 1, but the icon keeps its own 0.5 and takes over only red,
  // green and blue.
  platform.SetSpriteColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(platform.sprite->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

}  // namespace
