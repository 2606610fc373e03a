// The play state wired through real scene changes: a kept first instance
// that takes a later scene's event catalogue, the jump into the game scene
// through the scene's game controller, the stage preload with its music, and
// the catalogue loaded from JSON data assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/GameStatic.h"
#include "catalogue/SongData.h"
#include "engine/core/Objects.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/AudioManager2.h"
#include "modes/story/WeekSelect.h"
#include "online/RemoteConfig.h"
#include "PlayStateFixture.h"

using namespace play_state_test;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Weeks: "week-a" (intro, second), "week-b" (duel), "week-c" (remote, not in
// the build). Only "intro" has a stage template.
constexpr const char* kCatalogue = R"({
  "listSong": [
    {"id": "intro", "singer": "Opening", "week": 0, "weekId": "week-a", "numCoinBonusNormal": 4, "lyrics": "ignored"},
    {"id": "second", "week": 0, "weekId": "week-a", "hasNoteUpMode": false},
    {"id": "duel", "week": 1, "weekId": "week-b", "hasVocal": false, "unlockType": 3},
    {"id": "remote", "week": 2, "weekId": "week-c", "isIncludeInBuild": false}
  ],
  "listNewSongsID": ["duel"],
  "cloudSongDataUrl": "https://example.invalid/catalogue",
  "weeksRelationships": [
    {"weekId": "week-a", "nextWeeksId": ["week-c", "week-b"], "previousWeeksId": [], "nextWeeksIdCanUnlock": ["week-b"]}
  ]
})";
// Only scene B loads this, so finding "EventTest" in the kept play state shows that the catalogue
// was handed over by the later one.
constexpr const char* kEvents = R"({"eventData": {"eventId": "EventTest"}, "listSong": [{"id": "e0", "week": 0}]})";
// No scene here asks for this file. The play state finds it itself, under the name SetUp gives it.
constexpr const char* kCharacterTest = R"({"listSong": [{"id": "char-a"}]})";

// One clip for the whole run of the program, so the tests can tell by pointer that the music
// playing is the stage's own.
const std::shared_ptr<engine::AudioClip>& StageMusic() {
  static const auto clip = engine::AudioClip::Create("intro_Inst", 4410, 1, 44100);
  return clip;
}

// Registrations last for the world they are made in (each test's own).
void RegisterScenes() {
  // The builders run when a scene is loaded and not here. That is why SetUp may register them
  // before it has written the JSON files they read.
  engine::SceneRegistry::Register("A", [] {
    GameObject::New("Remote config")->AddComponent<RemoteConfig>();
    GameObject::New("Play state")->AddComponent<LevelController>()->songData =
        engine::Resources::Load<SongData>("catalogue");
  });
  // Brings a second RemoteConfig and a second play state, the latter with an event catalogue, to
  // meet the ones kept from scene A. It also holds the game controller that StartGame needs to
  // reach the "Game" scene.
  engine::SceneRegistry::Register("B", [] {
    GameObject::New("Second remote config")->AddComponent<RemoteConfig>();
    auto* level = GameObject::New("Event play state")->AddComponent<LevelController>();
    level->songData = engine::Resources::Load<SongData>("catalogue");
    level->eventSongData = engine::Resources::Load<SongData>("events");
    GameObject* statics = GameObject::New("Game statics");
    auto* game = statics->AddComponent<GameController>();
    statics->AddComponent<GameStatic>()->gameController = game;
  });
  engine::SceneRegistry::Register("Game", [] { GameObject::New("Stage"); });
  // The template is named after the first song of the week. "duel" has none, which gives the tests
  // a week that is in the build but has no stage.
  engine::Template::Register("maps/intro", [](engine::Transform* parent) {
    GameObject* stage = GameObject::New("intro", parent);
    stage->AddComponent<MapData>()->musicInst = StageMusic();
    GameObject::New("Background", stage->transform());
    return stage;
  });
}

// Gives each test its own engine and its own content folder with the three JSON files. Tests
// usually begin with LoadA and then work on the play state it returns.
class PlayStateScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    // The content root is static and outlives the test, so the old one is remembered here and put
    // back in TearDown, before the engine and its data folder go away.
    previousRoot_ = engine::Resources::contentRoot();
    const auto root = app_.dataFolder() / "content";
    std::filesystem::create_directories(root);
    // An asset name plus ".json" is the file name, so Load("catalogue") reads catalogue.json. Each
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // a scene loads it.
    for (auto [name, text] : {std::pair{"catalogue", kCatalogue}, std::pair{"events", kEvents},
                              std::pair{"SongDataCharacterTest", kCharacterTest}})
      std::ofstream(root / (std::string(name) + ".json")) << text;
    engine::Resources::set_contentRoot(root);
  }
  void TearDown() override { engine::Resources::set_contentRoot(previousRoot_); }

  LevelController* LoadA() {
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed load the caller may get null.
    EXPECT_TRUE(app_.LoadScene("A"));
    return LevelController::ins.get();
  }

  // Starts a preload of the current week's stage; the outcome lands in `result`.
  void Preload(LevelController* level, bool playMusic) {
    // Cleared first, so that an answer left from an earlier preload is not taken for this one's.
    result_.reset();
    level->LoadMapData(playMusic, [this](bool ok) { result_ = ok; });
  }

  engine::testing::HeadlessEngine app_;
  std::filesystem::path previousRoot_;
  // Has three states: empty while no answer has come, then true or false. EXPECT_FALSE(result_)
  // therefore checks that nothing was reported yet, not that the preload failed.
  std::optional<bool> result_;
};

}  // namespace

// Follows the catalogue from its JSON text to the play state's song list, including values left
// out of the text and values the play state changes after loading.
TEST_F(PlayStateScenes, TheCatalogueComesFromItsJsonDataAsset) {
  LevelController* level = LoadA();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->songData, nullptr);
  EXPECT_EQ(Ids(level->listAllSong), (std::vector<std::string>{"intro", "second", "duel", "remote"}));
  const Song& intro = *level->listAllSong[0];
  EXPECT_EQ(intro.singer, "Opening");
  EXPECT_EQ(intro.GetCoinBonus(Difficulty::normal), 4);
  EXPECT_EQ(intro.GetCoinBonus(Difficulty::hard), -1) << "left out: none of its own";
  EXPECT_TRUE(intro.hasVocal);
  EXPECT_FALSE(level->listAllSong[1]->hasNoteUpMode);
  EXPECT_FALSE(level->listAllSong[2]->hasVocal);
  EXPECT_FALSE(level->listAllSong[3]->isIncludeInBuild);
  // The text gives this song type 3, so the expected value shows that a later pass over the songs
  // replaces what was loaded.
  EXPECT_EQ(level->listAllSong[2]->unlockType, SongUnlockType::BY_ADS) << "rewritten by the price pass";
  EXPECT_EQ(level->listAllSong[0]->unlockType, SongUnlockType::BY_ADS) << "the first song keeps the default";
  EXPECT_EQ(level->listAllSong[0]->numCoinUnlock, -1);

  ASSERT_EQ(level->songData->weeksRelationships.size(), 1u);
  // The text lists "week-c" before "week-b", so the order expected here is not the one in the
  // file.
  EXPECT_EQ(level->songData->weeksRelationships[0]->nextWeeksId, (std::vector<std::string>{"week-b", "week-c"}));
  ASSERT_NE(level->songDataCharacterTest, nullptr);
  EXPECT_EQ(Ids(level->songDataCharacterTest->listSong), std::vector<std::string>{"char-a"});
  // The catalogue holds a "lyrics" key that is to be ignored, and this confirms that it causes no
  // error.
  EXPECT_EQ(app_.logs().Count(LogLevel::Error), 0);
}

// A text where a number belongs and a number outside the enum each cost one warning and leave the
// default, while the rest of the catalogue still loads. A file that is not there gives null and no
// error.
TEST_F(PlayStateScenes, ABadValueKeepsItsDefaultAndAMissingCatalogueIsQuiet) {
  std::ofstream(engine::Resources::contentRoot() / "bad.json") << R"({"listSong": [{"id": "a", "week": "one"}]})";
  std::ofstream(engine::Resources::contentRoot() / "badtype.json") << R"({"listSong": [{"id": "a", "unlockType": 9}]})";
  auto bad = engine::Resources::Load<SongData>("bad");
  auto badType = engine::Resources::Load<SongData>("badtype");
  ASSERT_NE(bad, nullptr);
  ASSERT_NE(badType, nullptr);
  EXPECT_EQ(bad->listSong.at(0)->week, 1);
  EXPECT_EQ(badType->listSong.at(0)->unlockType, SongUnlockType::BY_ADS);
  // The closing quote matters: without it the text would also match the warning for 'badtype'.
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "SongData: 'bad'"), 1);
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "SongData: 'badtype'"), 1);
  EXPECT_EQ(engine::Resources::Load<SongData>("missing"), nullptr);
  EXPECT_EQ(app_.logs().Count(LogLevel::Error), 0);

  // Parsed directly, without a file, to pin down the default of each field. A null "eventData"
  // must be accepted like one that was left out.
  auto defaults = SongData::FromJson(nlohmann::json::parse(R"({"listSong": [{"id": "plain"}], "eventData": null})"));
  ASSERT_NE(defaults, nullptr);
  const Song& plain = *defaults->listSong[0];
  EXPECT_EQ(plain.week, 1);
  EXPECT_EQ(plain.weekId, "");
  EXPECT_TRUE(plain.isIncludeInBuild);
  EXPECT_FALSE(plain.isFreePlayOnly);
  EXPECT_EQ(plain.unlockType, SongUnlockType::BY_ADS);
  EXPECT_EQ(plain.numCoinUnlock, -1);
  EXPECT_TRUE(defaults->weeksRelationships.empty());
}

// Walks through three scenes, A, B and Game, and checks at each step which objects are kept and
// which go with their scene.
TEST_F(PlayStateScenes, TheFirstPlayStateIsKeptAndTakesTheNextScenesEventCatalogue) {
  LevelController* first = LoadA();
  // Refs are used because they turn false when their object is destroyed, so a lost play state
  // fails the comparison below instead of leaving a dangling pointer.
  const engine::Ref<LevelController> kept(first);
  const engine::Ref<RemoteConfig> keptConfig = RemoteConfig::ins;
  ASSERT_TRUE(keptConfig);
  EXPECT_EQ(keptConfig->onRemoteConfigLoad.size(), 1u) << "the play state listens for remote loads";

  engine::SceneManager::LoadScene("B");
  // LoadScene only asks for the change, and the next frame carries it out.
  app_.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "B");
  app_.RunFrame();  // the duplicates destroy their objects at the end of a frame
  EXPECT_EQ(engine::FindObjectsOfType<LevelController>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<RemoteConfig>().size(), 1u);
  EXPECT_EQ(engine::Find("Event play state"), nullptr);
  EXPECT_EQ(LevelController::ins, kept);
  EXPECT_EQ(RemoteConfig::ins, keptConfig);
  EXPECT_EQ(keptConfig->onRemoteConfigLoad.size(), 1u) << "the duplicate attached nothing and removed nothing";
  ASSERT_NE(kept->eventSongData, nullptr);
  EXPECT_EQ(kept->eventSongData->eventData.eventId, "EventTest");
  ASSERT_TRUE(GameStatic::ins);

  kept->StartGame(GameMode::FreePlay, "intro", false);
  // Called before the next frame, so the level is changed while the scene switch is still pending.
  // "duel" is third in the catalogue after "intro" and "second", hence index 2.
  LevelController::ChangeLevelId("duel");
  EXPECT_EQ(kept->currentSongId, 2);
  app_.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
  EXPECT_FALSE(GameStatic::ins) << "its scene is gone";
  EXPECT_TRUE(LevelController::ins);

  // Destroys at once and not at the end of a frame, so the handler count can be checked on the
  // very next line.
  engine::DestroyImmediate(kept->gameObject());
  EXPECT_EQ(keptConfig->onRemoteConfigLoad.size(), 0u) << "the handler leaves with the play state";
}

// Brackets the one-second wait: no answer after 0.9 s, an answer by 1.1 s. A second request for
// the same week must then be answered from the stage already held.
TEST_F(PlayStateScenes, AWeeksStagePreloadsAfterASecondAndPlaysItsMusicOnTheWeekScreen) {
  LevelController* level = LoadA();
  GameObject::New("Week select")->AddComponent<WeekSelect>();
  // Week 0 is "week-a", whose first song, "intro", names the stage to load.
  level->currentWeek = 0;
  Preload(level, /*playMusic=*/true);
  app_.RunFor(0.9);
  EXPECT_FALSE(result_) << "still waiting";
  app_.RunFor(0.2);
  ASSERT_TRUE(result_);
  EXPECT_TRUE(*result_);
  EXPECT_EQ(level->mapPreloadId, "intro");
  ASSERT_TRUE(level->mapPreload);
  EXPECT_FALSE(level->mapPreload->activeSelf()) << "kept out of sight until a game takes it";
  EXPECT_EQ(level->mapPreload->parent(), level->gameObject());
  EXPECT_EQ(AudioManager2::Instance()->GetBgmClip(), StageMusic());

  // Taken before the second request: an equal count afterwards shows that no new waiting routine
  // was started.
  const size_t routines = app_.world().routines().runningCount();
  const engine::Ref<GameObject> stage = level->mapPreload;
  Preload(level, true);
  // No frame has run since the request, so the callback must have been called inside LoadMapData
  // itself.
  EXPECT_EQ(result_, std::optional<bool>(true)) << "already preloaded: at once";
  EXPECT_EQ(app_.world().routines().runningCount(), routines);
  EXPECT_EQ(level->mapPreload, stage);
}

TEST_F(PlayStateScenes, WithoutTheWeekScreenThePreloadPlaysNothing) {
  LevelController* level = LoadA();
  GameObject* hidden = GameObject::New("Hidden week select");
  // Added while the object is still active, so the screen registers itself in `ins` before it is
  // hidden. The first pass needs exactly that: a known screen that is not showing.
  hidden->AddComponent<WeekSelect>();
  hidden->SetActive(false);
  ASSERT_TRUE(WeekSelect::ins);
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "inactive screen" : "no screen");
    if (!present) WeekSelect::ins.reset();
    // Dropping the held stage makes each pass load anew. Otherwise the second would take the
    // shortcut for a stage already preloaded and never get to the question of music.
    level->mapPreload.reset();
    Preload(level, true);
    app_.RunFor(1.1);
    EXPECT_EQ(result_, std::optional<bool>(true));
    EXPECT_EQ(AudioManager2::Instance()->GetBgmClip(), nullptr);
  }
}

// The flag follows the screen's life: false before it exists, true once it is there, false again
// after it is destroyed. A preload that asks for music then still succeeds but stays silent.
TEST_F(PlayStateScenes, OnlyALiveWeekScreenPlaysThePreloadedStagesMusic) {
  LevelController* level = LoadA();
  EXPECT_FALSE(LevelController::playStageMusic) << "no week screen in this world";
  GameObject* screen = GameObject::New("Week select");
  screen->AddComponent<WeekSelect>();
  EXPECT_TRUE(LevelController::playStageMusic) << "set by the screen as it comes to life";
  engine::DestroyImmediate(screen);
  EXPECT_FALSE(LevelController::playStageMusic) << "cleared as it goes";

  level->currentWeek = 0;
  Preload(level, /*playMusic=*/true);
  app_.RunFor(1.1);
  EXPECT_EQ(result_, std::optional<bool>(true));
  EXPECT_EQ(AudioManager2::Instance()->GetBgmClip(), nullptr);
}

// Loads a good stage first, so that the two failing weeks also show what happens to a stage that
// was already held.
TEST_F(PlayStateScenes, AStageOutsideTheBuildOrWithoutATemplateReportsFalse) {
  LevelController* level = LoadA();
  level->currentWeek = 0;
  Preload(level, false);
  app_.RunFor(1.1);
  const engine::Ref<GameObject> replaced = level->mapPreload;
  ASSERT_TRUE(replaced);

  // Week 2 holds "remote", which is not in the build, and week 1 holds "duel", which has no
  // template.
  for (int week : {2, 1}) {
    SCOPED_TRACE(week == 2 ? "not in the build" : "no template");
    level->currentWeek = week;
    Preload(level, false);
    app_.RunFor(0.5);
    // Even a failure is reported only after the wait: nothing at 0.5 s, false by 1.1 s.
    EXPECT_FALSE(result_);
    app_.RunFor(0.6);
    EXPECT_EQ(result_, std::optional<bool>(false));
    EXPECT_EQ(level->mapPreloadId, "");
    EXPECT_FALSE(level->mapPreload);
  }
  EXPECT_FALSE(replaced) << "the replaced stage is destroyed";
}

// The first request would have answered true for week 0, the second answers false for week 2, so
// the two cannot be mixed up.
TEST_F(PlayStateScenes, ANewPreloadStopsTheRunningOne) {
  LevelController* level = LoadA();
  level->currentWeek = 0;
  std::optional<bool> firstResult;
  level->LoadMapData(false, [&](bool ok) { firstResult = ok; });
  app_.RunFor(0.5);
  level->currentWeek = 2;
  Preload(level, false);
  // By now 1.7 s have passed since the first request, well beyond its one-second wait, so an empty
  // firstResult means it was stopped and is not just late.
  app_.RunFor(1.2);
  EXPECT_FALSE(firstResult) << "stopped before it answered";
  EXPECT_EQ(result_, std::optional<bool>(false));
}
