// Scroll speed, game speed, box and touch-effect pools and time skips of the
// game controller.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "chart/NoteMappingData.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/MusicController.h"
#include "hud/TouchEffect.h"
#include "main/GameScenes.h"
#include "save/SettingController.h"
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

// The expected speeds follow (base + offset) * song multiplier * boosts, then a floor. Speed down
// multiplies by 0.8 and speed up by 2, so both together give 6.25 * 0.8 * 2 = 10. An offset of
// 1.25 gives 7.5. A result of 0 is lifted to 0.625, a tenth of the base, and on hell the plain
// 6.25 is lifted to 18.75, three times the base.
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
    // The difficulty is put into the play state before the fixture creates the game.
    gameplay_test::MakePlayState()->gameDifficultMode = c.difficulty;
    MusicFixture f(app);
    auto song = std::make_shared<Song>();
    song->id = "fixture";
    // Both multipliers take the case's value, so the result does not depend on which of them the
    // difficulty selects.
    song->speedMultiple = song->speedMultipleHell = c.multiplier;
    f.Load(ChartWithOffset(c.offset), 20, song);
    // These flags are static and not part of the game object, so every case writes both. A speed
    // down left over from the case before would turn the 12.5 of "speed up" into 10.
    GameplayModifiers::isSpeedDown = c.down;
    GameplayModifiers::isSpeedUp = c.up;
    f.game->baseBoxSpeed = 6.25f;
    EXPECT_FLOAT_EQ(f.game->GetStartSpeed(), c.expected) << c.name;
  }
}

// Notes arrive on time only while travel time and speed multiply to the distance. For 8.8 that
// means 0.704 s at 12.5 and 2.816 s at 3.125. Speeds of 0 and -3 would give no usable time, so
// 0.625 is applied instead, with 14.08 s of travel and a log line.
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
  // The least speed is a tenth of the base, so a base of 0 would make the floor 0 as well and
  // leave no finite travel time. Counting it as 6.25 keeps the floor at 0.625.
  f.game->baseBoxSpeed = 0;
  f.game->ChangeSpeed(0);
  EXPECT_FLOAT_EQ(f.game->boxSpeed, 0.625f) << "a base of 0 counts as 6.25";
}

// The return value tells whether the factor was applied. 0 and -1 are refused for not being
// positive, and 1 because it is already in force. The second call with 2 is refused for that same
// reason.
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
  // Both returned pointers stay alive until the comparison is done, so different addresses do mean
  // two separate pools.
  EXPECT_NE(game->GetPoolGameObject("", false), game->GetPoolGameObject("", false));
  auto shortPool = game->GetPoolGameObject("hurt", false);
  auto longPool = game->GetPoolGameObject("hurt", true);
  EXPECT_NE(shortPool, longPool);
  // A tagged pool is kept in specialBoxPoolHash by the first request, and later requests get the
  // same one. The long pool's key is the tag with "-long" added, so the two kinds never share
  // boxes.
  EXPECT_EQ(game->GetPoolGameObject("hurt", false), shortPool);
  EXPECT_EQ(game->specialBoxPoolHash.count("hurt"), 1u);
  EXPECT_EQ(game->specialBoxPoolHash.count("hurt-long"), 1u);
}

// A stage whose note mapping draws "Flash" notes with a short and a long
// template and "Hurt" notes with a short one only, each template with a
// touch effect of its own, and gives "Stray" and "Lone" (short only) notes
// no template; the chart plays them late, so that nothing has spawned while
// the set-up fills the pools.
struct MappedStage {
  // The order matters here: the splash setting is written before the scene can read it, the
  // process object is created before LevelController::ins is used, and the stage has its notes,
  // music and mapping before StartGame. The scene itself is loaded later, by Start.
  explicit MappedStage(bool splashes) {
    SettingController::set_IsShowNoteSplash(splashes);
    RegisterGameScenes();
    GameProcessObject::Create(true);
    MapData* stage = TestMap::HoldNewStage("MappedStage");
    // The three short "Flash" notes at 20.0, 20.1 and 20.2 all fall within one 0.5 s effect, which
    // makes the expected size of that effect pool easy to work out. "Hurt" and "Lone" have no long
    // note, while "Flash" and "Stray" have both kinds.
    stage->noteDatas = {gameplay_test::Text(
        "mapped", Chart(120, {{20.0f, 0, 0, true, "Flash"}, {20.1f, 0, 1, true, "Flash"}, {20.2f, 0, 2, true, "Flash"},
                              {22.0f, 1, 0, true, "Flash"}, {24.0f, 0, 1, true, "Hurt"}, {24.3f, 0, 2, true, "Hurt"},
                              {25.0f, 0, 3, true, "Stray"}, {26.0f, 1, 3, true, "Stray"}, {27.0f, 0, 2, true, "Lone"}}))};
    stage->musicInst = gameplay_test::SilentClip(30);
    auto mapping = std::make_shared<NoteMappingData>();
    mapping->listNotePrefab = {Entry("Flash", false, *stage), Entry("Hurt", true, *stage)};
    stage->noteMappingData = mapping;
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  }
  // The entry of `tag`: its templates carry effects made under the stage.
  std::shared_ptr<NoteMappingPrefab> Entry(const std::string& tag, bool shortOnly, MapData& stage) {
    auto entry = std::make_shared<NoteMappingPrefab>();
    entry->id = NoteMappingData::ID_FOR_ALL_NOTE;
    entry->tag = tag;
    entry->isShortNoteOnly = shortOnly;
    entry->prefab = Template(tag + "-short", stage);
    // For a short-only entry prefabLong stays unset and no "-long" effect is recorded, so looking
    // one up in effects would throw.
    if (!shortOnly) entry->prefabLong = Template(tag + "-long", stage);
    return entry;
  }
  // The effect is made once, outside the builder, and the lambda holds a reference to it. Every
  // note built from this template thus points to the same effect object, and that object is what
  // EffectPool later turns into a pool key. Its time of 0.5 is the same 0.5 the tests pass to
  // GetMaxNoteByTag.
  std::shared_ptr<engine::Template> Template(const std::string& name, MapData& stage) {
    engine::GameObject* effect = engine::GameObject::New(name + "-effect", stage.transform());
    effect->AddComponent<TouchEffect>()->time = 0.5f;
    effect->SetActive(false);
    engine::Ref<engine::GameObject> kept(effect);
    effects[name] = kept;
    return std::make_shared<engine::Template>("test/" + name, [kept](engine::Transform* parent) {
      engine::GameObject* note = DefaultNoteTemplates::BuildShort(parent);
      note->GetComponent<BoxBase>()->touchEffPrefab = kept;
      return note;
    });
  }
  // Loads "Game" and runs until the mapped box pools are filled.
  GameController* Start() {
    // The result is null when the scene does not load, when it has no GameController, or when the
    // pools are not filled within the limit. Callers assert on it before they touch the pools.
    if (!app.LoadScene("Game")) return nullptr;
    app.RunFrame();
    game = engine::FindObjectOfType<GameController>();
    if (!game) return nullptr;
    const bool filled = app.RunUntil(
        [&] {
          // Looking up with find keeps the polling from adding an empty "Hurt" pool of its own,
          // which operator[] would do. The pool must also hold at least one box, so a needed count
          // of 0 does not end the wait too early.
          auto hurt = game->specialBoxPoolHash.find("Hurt");
          return hurt != game->specialBoxPoolHash.end() && !hurt->second->freeObjects.empty() &&
                 static_cast<int>(hurt->second->freeObjects.size()) >= game->musicController->GetMaxNoteByTag("Hurt", 0, 0);
        },
        600);
    app.RunFrames(10);  // the last effect pool's copies
    return filled ? game : nullptr;
  }
  // This needs a successful Start, since game is null until then. A missing pool gives null and
  // not a new entry, so asking does not change the number of pools a test counts.
  const GameObjectPool* EffectPool(const std::string& name) const {
    auto found = game->touchEffectPoolHash.find(GameController::TemplateKey(*effects.at(name).get()));
    return found == game->touchEffectPoolHash.end() ? nullptr : found->second.get();
  }

  // The engine is declared ahead of the references in effects, so it is constructed before them
  // and destroyed after them.
  engine::testing::HeadlessEngine app;
  GameController* game = nullptr;
  std::map<std::string, engine::Ref<engine::GameObject>> effects;
};

TEST(Pools, WithSplashesOnEachMappedTemplatesOwnTouchEffectIsFilledForItsNotes) {
  MappedStage stage(true);
  GameController* game = stage.Start();
  ASSERT_NE(game, nullptr);
  struct Case {
    const char* effect;
    const char* tag;
    int lengthKind;
  };
  // Length kind 0 stands for short notes and 1 for long ones. "Hurt" appears with 0 alone, because
  // its mapping entry has no long template.
  const Case cases[] = {{"Flash-short", "Flash", 0}, {"Flash-long", "Flash", 1}, {"Hurt-short", "Hurt", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const GameObjectPool* pool = stage.EffectPool(c.effect);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(static_cast<int>(pool->freeObjects.size()), game->musicController->GetMaxNoteByTag(c.tag, c.lengthKind, 0.5f));
    EXPECT_TRUE(pool->inUseObjects.empty());
  }
  // The fixed number backs up the loop above, which takes its expected sizes from the same
  // function as the game and could not notice a wrong count there. The result is one more than the
  // three overlapping notes.
  EXPECT_EQ(game->musicController->GetMaxNoteByTag("Flash", 0, 0.5f), 4) << "three short Flash notes within the effect";
  EXPECT_EQ(game->touchEffectPoolHash.size(), 4u) << "the stage's effect and the three templates' own";
  for (const auto& box : game->specialBoxPoolHash["Flash"]->freeObjects)
    EXPECT_EQ(box->GetComponent<BoxBase>()->touchEffPrefab, stage.effects["Flash-short"]) << "the boxes play that effect";
}

// A tag of the chart that the mapping does not list plays the default box,
// from a pool of its own that the set-up fills: its first note in play
// takes a box made before.
TEST(Pools, AChartTagTheMappingDoesNotListHasItsDefaultBoxPoolFilledAtSetUp) {
  MappedStage stage(false);
  GameController* game = stage.Start();
  ASSERT_NE(game, nullptr);
  for (const bool isLong : {false, true}) {
    SCOPED_TRACE(isLong ? "long" : "short");
    const auto found = game->specialBoxPoolHash.find(isLong ? "Stray-long" : "Stray");
    ASSERT_NE(found, game->specialBoxPoolHash.end());
    const std::shared_ptr<GameObjectPool> pool = found->second;
    ASSERT_FALSE(pool->freeObjects.empty());
    const engine::GameObject* source = isLong ? game->boxSquareLongPrefab.get() : game->boxSquarePrefab.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(pool->freeObjects.front()->name(), source->name() + "(Clone)") << "a copy of the default box";
    const size_t waiting = pool->freeObjects.size();
    const size_t pools = game->specialBoxPoolHash.size();
    // The length picks the kind of box: twice kLongBoxSize takes a long one and 0.5 a short one.
    // The sizes noted just before show that the box left the filled pool and that no other pool
    // was added for it.
    engine::GameObject* box = game->TakeBoxObject(isLong ? 2 * BoxBaseData::kLongBoxSize : 0.5f, 3, "Stray", true);
    EXPECT_NE(box, nullptr);
    EXPECT_EQ(pool->freeObjects.size(), waiting - 1) << "taken from the filled pool";
    EXPECT_EQ(game->specialBoxPoolHash.size(), pools) << "no pool made in play";
  }
  EXPECT_FALSE(game->specialBoxPoolHash["Lone"]->freeObjects.empty());
  EXPECT_EQ(game->specialBoxPoolHash.count("Lone-long"), 0u) << "no long pool for a tag without long notes";
}

// The box pools are checked first, so that an empty effect hash means effects were left out and
// not that the set-up had yet to run.
TEST(Pools, WithSplashesOffNoTouchEffectIsFilled) {
  MappedStage stage(false);
  GameController* game = stage.Start();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->specialBoxPoolHash["Flash-long"]->freeObjects.empty()) << "the box pools are filled";
  EXPECT_TRUE(game->touchEffectPoolHash.empty());
}

// Triggers and data events are created out of time order, 8 before 3 and 11.5 before 2, so the
// expected list can only come from ordering by time across both kinds. The event at 12.5 lies
// beyond the skip to 12 and must stay silent. The notes at 1 and 5 are passed, which leaves 13 as
// the next one.
TEST(TimeSkip, ASkipWhilePausedEndsAndFiresTriggersAndDataEventsInTimeOrder) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}, {5}, {13}}), 20);
  std::vector<std::string> fired;
  std::vector<engine::Subscription> listening;
  for (float at : {8.0f, 3.0f}) {
    auto* trigger = engine::GameObject::New("Trigger")->AddComponent<TimeMusicTrigger>();
    trigger->timeTrigger = at;
    listening.push_back(
        trigger->onTrigger.Add([&fired, at] { fired.push_back("trigger " + std::to_string(static_cast<int>(at))); }));
  }
  auto* bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
  auto* data = engine::GameObject::New("Data")->AddComponent<DataEventHandler>();
  int noteId = 0;
  for (float at : {11.5f, 2.0f, 12.5f}) {
    auto event = std::make_shared<Kovra::NoteEventItem>(noteId++, "", "None", "", "", "", true,
                                                        GameEventPoint::DATA_MUSIC_TRIGGER, at);
    // Cutting to four characters gives labels of equal length: 11.5 is printed as 11.500000 and
    // becomes "11.5", and 2 becomes "2.00".
    event->onTrigger.AddListener([&fired, at] { fired.push_back("data " + std::to_string(at).substr(0, 4)); });
    data->listNoteEvents.push_back(event);
  }
  bus->AppendNoteEventListener(data->listNoteEvents);
  app.RunFrame();
  f.game->distanceMoving = 8.8f;
  f.game->ChangeSpeed(6.25f);
  // At time scale 0 no game time passes between frames, so a skip that waited for frame time to
  // add up would never end.
  engine::Time::set_timeScale(0);
  app.RunFrame();  // a paused frame: its frame time is 0
  f.game->SkipTime(12);
  EXPECT_EQ(fired, (std::vector<std::string>{"data 2.00", "trigger 3", "trigger 8", "data 11.5"}));
  EXPECT_NEAR(f.clock->GetCurrentTimePlay(), 12, 1e-3);
  auto next = f.clock->GetNextNote(100);
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->start_time, 13);
  // At 6.25 the travel time is 8.8 / 6.25 = 1.408 s, so the container has moved for 13.408 s in
  // all.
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
  // One box is in use before the skip. Without it the check for an empty inUseObjects would pass
  // even if SkipTime left the pool alone.
  ASSERT_TRUE(pool->Take());
  // The height is read after ChangeSpeed and right before the skip, so the difference is the
  // skip's own. It is 1.408 s at 6.25, or 8.8 downwards, even for a skip of 0.
  const float before = container->transform()->localPosition().y;
  f.game->SkipTime(0);
  EXPECT_TRUE(pool->inUseObjects.empty());
  EXPECT_NEAR(container->transform()->localPosition().y - before, -8.8f, 1e-4);
  EXPECT_NEAR(f.game->timeMoved, f.game->timeMoving, 1e-5);
}

}  // namespace
