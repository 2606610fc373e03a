// Scroll speed, game speed, box pools and time skips of the game controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "chart/BoxBaseData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/TimeMusicTrigger.h"
#include "ui/GameObjectPool.h"

namespace {

using gameplay_test::Chart;
using gameplay_test::MusicFixture;

std::string ChartWithOffset(float offset) {
  std::string chart = Chart(120, {{1}});
  return chart.insert(1, "\"speed_offset\": " + std::to_string(offset) + ", ");
}

TEST(Speed, StartSpeedIsTheBaseWithOffsetTimesTheSongAndBoostsWithinItsFloors) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    float multiplier, offset;
    bool down, up;
    float expected;
  };
  const Case cases[] = {
      {"plain", Difficulty::normal, 1, 0, false, false, 6.25f},
      {"half speed song", Difficulty::normal, 0.5f, 0, false, false, 3.125f},
      {"double speed song", Difficulty::normal, 2, 0, false, false, 12.5f},
      {"speed down", Difficulty::normal, 1, 0, true, false, 5},
      {"speed up", Difficulty::normal, 1, 0, false, true, 12.5f},
      {"both boosts", Difficulty::normal, 1, 0, true, true, 10},
      {"chart offset", Difficulty::normal, 1, 1.25f, false, false, 7.5f},
      {"hell least speed", Difficulty::hell, 1, 0, false, false, 18.75f},
      {"offset that stops the notes", Difficulty::normal, 1, -6.25f, false, false, 0.625f},
      {"song multiplier 0", Difficulty::normal, 0, 0, false, false, 0.625f},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    gameplay_test::MakePlayState()->gameDifficultMode = c.difficulty;
    MusicFixture f(app);
    auto song = std::make_shared<Song>();
    song->id = "fixture";
    song->speedMultiple = song->speedMultipleHell = c.multiplier;
    f.Load(ChartWithOffset(c.offset), 20, song);
    GameplayModifiers::isSpeedDown = c.down;
    GameplayModifiers::isSpeedUp = c.up;
    f.game->baseBoxSpeed = 6.25f;
    EXPECT_FLOAT_EQ(f.game->GetStartSpeed(), c.expected) << c.name;
  }
}

TEST(Speed, EverySpeedChangeKeepsTravelTimesSpeedEqualToTheDistance) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  f.game->distanceMoving = 8.8f;
  f.game->baseBoxSpeed = 6.25f;
  struct Case {
    float speed, applied;
  };
  for (const Case& c : {Case{12.5f, 12.5f}, Case{3.125f, 3.125f}, Case{0, 0.625f}, Case{-3, 0.625f}}) {
    f.game->ChangeSpeed(c.speed);
    EXPECT_FLOAT_EQ(f.game->boxSpeed, c.applied) << c.speed;
    EXPECT_FLOAT_EQ(f.game->timeMoving * f.game->boxSpeed, 8.8f) << c.speed;
  }
  EXPECT_TRUE(app.logs().Contains("cannot move notes"));
  f.game->baseBoxSpeed = 0;
  f.game->ChangeSpeed(0);
  EXPECT_FLOAT_EQ(f.game->boxSpeed, 0.625f) << "a base of 0 counts as 6.25";
}

TEST(Speed, GameSpeedChangesOnlyForANewPositiveFactor) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  for (float factor : {0.0f, -1.0f, 1.0f}) {
    EXPECT_FALSE(f.game->changeGameSpeed(factor)) << factor;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << factor;
  }
  EXPECT_TRUE(f.game->changeGameSpeed(2));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_FLOAT_EQ(f.game->gameSpeed, 2);
  EXPECT_FALSE(f.game->changeGameSpeed(2));
}

TEST(Pools, TheUntaggedPoolIsFreshUntilStoredAndTagsKeyAShortAndALongPool) {
  engine::testing::HeadlessEngine app;
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  EXPECT_NE(game->GetPoolGameObject("", false), game->GetPoolGameObject("", false));
  auto shortPool = game->GetPoolGameObject("hurt", false);
  auto longPool = game->GetPoolGameObject("hurt", true);
  EXPECT_NE(shortPool, longPool);
  EXPECT_EQ(game->GetPoolGameObject("hurt", false), shortPool);
  EXPECT_EQ(game->specialBoxPoolHash.count("hurt"), 1u);
  EXPECT_EQ(game->specialBoxPoolHash.count("hurt-long"), 1u);
}

TEST(TimeSkip, ASkipWhilePausedEndsAndFiresTriggersAndDataEventsInTimeOrder) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}, {5}, {13}}), 20);
  std::vector<std::string> fired;
  for (float at : {8.0f, 3.0f}) {
    auto* trigger = engine::GameObject::New("Trigger")->AddComponent<TimeMusicTrigger>();
    trigger->timeTrigger = at;
    trigger->onTrigger.Add([&fired, at] { fired.push_back("trigger " + std::to_string(static_cast<int>(at))); });
  }
  auto* bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
  auto* data = engine::GameObject::New("Data")->AddComponent<DataEventHandler>();
  int noteId = 0;
  for (float at : {11.5f, 2.0f, 12.5f}) {
    auto event = std::make_shared<Kovra::NoteEventItem>(noteId++, "", "None", "", "", "", true,
                                                        GameEventPoint::DATA_MUSIC_TRIGGER, at);
    event->onTrigger.AddListener([&fired, at] { fired.push_back("data " + std::to_string(at).substr(0, 4)); });
    data->listNoteEvents.push_back(event);
  }
  bus->AppendNoteEventListener(data->listNoteEvents);
  app.RunFrame();
  f.game->distanceMoving = 8.8f;
  f.game->ChangeSpeed(6.25f);
  engine::Time::set_timeScale(0);
  app.RunFrame();  // a paused frame: its frame time is 0
  f.game->SkipTime(12);
  EXPECT_EQ(fired, (std::vector<std::string>{"data 2.00", "trigger 3", "trigger 8", "data 11.5"}));
  EXPECT_NEAR(f.clock->GetCurrentTimePlay(), 12, 1e-3);
  auto next = f.clock->GetNextNote(100);
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->start_time, 13);
  EXPECT_NEAR(f.game->timeMoved, f.game->timeMoving + 12, 1e-4) << "the container travelled the skip";
}

TEST(TimeSkip, ASkipOfZeroStillEmptiesThePoolsAndMovesTheContainerByTheTravelTime) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  auto* container = engine::GameObject::New("Boxes");
  f.game->boxsContainer = engine::Ref<engine::GameObject>(container);
  f.game->distanceMoving = 8.8f;
  f.game->ChangeSpeed(6.25f);
  auto pool = f.game->GetPoolGameObject("", false);
  f.game->boxSquarePool = pool;
  auto* source = engine::GameObject::New("Box");
  pool->CreateItem(source, container->transform());
  ASSERT_TRUE(pool->Take());
  const float before = container->transform()->localPosition().y;
  f.game->SkipTime(0);
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_NEAR(container->transform()->localPosition().y - before, -8.8f, 1e-4);
  EXPECT_NEAR(f.game->timeMoved, f.game->timeMoving, 1e-5);
}

}  // namespace
