// Where Init finds a song's chart: the stage's charts by difficulty, the
// downloaded file, the chart resources, the tutorial and, with nothing
// left, the home screen; texts that are no chart are passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "app/GameStatic.h"
#include "app/PlayStateFixture.h"
#include "app/SceneController.h"
#include "chart/LevelData.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "util/ImageDownloader.h"

namespace {

using chart_test::NewChart;
using chart_test::Text;

// A chart that tells where it came from: one note whose id is `id`.
std::string ChartWithId(int id) {
  // Raw strings keep the JSON quotes readable. For id 10 the note reads {"note_id": 10,
  // "start_time": 1}, so one number in the loaded chart is enough to tell which source won.
  return R"({"bpm": 120, "num_note": 1, "track_1": [{"notes": [[{"note_id": )" + std::to_string(id) +
         R"(, "start_time": 1}]]}]})";
}

// These ids must stay clear of 0 to 3, which StageWith gives to the charts of a stage, and of -1,
// which Loaded returns for an empty chart. An overlap would let a wrong source pass for the
// expected one.
constexpr int kDownloaded = 10;
constexpr int kResource = 20;
constexpr int kTutorial = 30;
constexpr int kCharacterTest = 40;

// The tests write charts to the places Init searches, call Init and then compare the first note's
// id and the load report. The charts live in real files under the headless engine's data folder,
// while stage charts are text assets held in memory.
class ChartSources : public ::testing::Test {
 protected:
  // The play state comes first because Init works with its difficulty and game mode. The content
  // root is shared static state, so its old value is saved before it is pointed at a folder of the
  // test's own.
  void SetUp() override {
    play = play_state_test::MakePlayState(play_state_test::MakeWeeks(1, 1));
    previousRoot = engine::Resources::contentRoot();
    content = app.dataFolder() / "test-content";
    std::filesystem::create_directories(content);
    engine::Resources::set_contentRoot(content);
  }
  // This runs before the fixture's members are destroyed, so the content root is put back while
  // the engine still exists. Without it, later tests in the same process would go on reading from
  // this test's folder.
  void TearDown() override { engine::Resources::set_contentRoot(previousRoot); }

  // The path is relative to the content root and carries no extension, as in "Level/song". Writing
  // the same path again replaces the earlier text, which lets a test swap the tutorial halfway
  // through.
  void Resource(const std::string& path, const std::string& text) {
    std::filesystem::path file = content / (path + ".json");
    // An output stream creates a file but not its folders, so "Level" or "LevelCharacterTest" has
    // to exist first.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before Init looks for it.
    std::ofstream(file) << text;
  }
  void Download(const std::string& name, const std::string& text) {
    // A failed ASSERT leaves only this helper. The test itself runs on with the failure recorded,
    // so later mismatches in the same test may just follow from the missing file.
    ASSERT_TRUE(ImageDownloader::writeText("/" + name + ".json", text));
  }

  // The id of the loaded chart's first note, -1 for an empty chart.
  int Loaded(const LevelData& chart) { return chart.boxes.empty() ? -1 : chart.boxes[0]->note_id; }

  // Chart i holds note id i, so Loaded gives back the index that Init picked. StageWith(0) is a
  // stage that exists but has no charts, which is a different case from passing no stage at all.
  MapData* StageWith(int charts) {
    auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
    for (int i = 0; i < charts; ++i) stage->noteDatas.push_back(Text("stage" + std::to_string(i), ChartWithId(i)));
    return stage;
  }

  // Declared first, so it is built before the other members and destroyed after them. SetUp needs
  // it running to make the play state and to ask for the data folder.
  engine::testing::HeadlessEngine app;
  // Set in SetUp and changed by the tests to choose the difficulty or game mode that the next Init
  // will see.
  LevelController* play = nullptr;
  std::filesystem::path previousRoot;
  std::filesystem::path content;
};

// A download and a resource of the same name are both in place, so every case also shows that a
// stage with charts is asked before either of them.
TEST_F(ChartSources, StageChartsWinAndAreChosenByDifficulty) {
  Download("song-hard", ChartWithId(kDownloaded));
  Resource("Level/song-hard", ChartWithId(kResource));
  struct Case {
    int charts;
    Difficulty difficulty;
    int expected;
  };
  // The difficulty, counted from easy as 0 to hell as 3, is the index, held to the last chart.
  // With two charts hell asks for 3 and gets 1; with four it gets 3; with a single chart every
  // difficulty gets 0.
  const Case cases[] = {
      {2, Difficulty::hell, 1}, {2, Difficulty::easy, 0}, {1, Difficulty::easy, 0}, {1, Difficulty::normal, 0},
      {1, Difficulty::hard, 0}, {1, Difficulty::hell, 0}, {4, Difficulty::hell, 3}, {4, Difficulty::normal, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.charts) + " charts at difficulty " + std::to_string(static_cast<int>(c.difficulty)));
    play->gameDifficultMode = c.difficulty;
    // Each case builds its own stage and chart, so neither the chart list nor a load report
    // carries over from the case before.
    MapData* stage = StageWith(c.charts);
    LevelData* chart = NewChart();
    chart->Init("song", "song-hard", stage);
    EXPECT_EQ(Loaded(*chart), c.expected);
    EXPECT_EQ(chart->loadReport.source, "stage");
    EXPECT_EQ(chart->mapData.get(), stage);
  }
}

TEST_F(ChartSources, TheDownloadedFileBeatsTheResource) {
  Download("song", ChartWithId(kDownloaded));
  Resource("Level/song", ChartWithId(kResource));
  // No stage and a stage with an empty chart list must act alike: both let the search go on to the
  // download.
  for (MapData* stage : {static_cast<MapData*>(nullptr), StageWith(0)}) {
    LevelData* chart = NewChart();
    chart->Init("id", "song", stage);
    EXPECT_EQ(Loaded(*chart), kDownloaded);
    EXPECT_EQ(chart->loadReport.source, "download");
    EXPECT_EQ(chart->loadReport.error, "");
  }
  LevelData* chart = NewChart();
  // Removing the file shows that the resource was there all along and merely came second. A new
  // chart component is used, so the result cannot be left over from the loads above.
  std::filesystem::remove(app.dataFolder() / "song.json");
  chart->Init("id", "song", nullptr);
  EXPECT_EQ(Loaded(*chart), kResource);
  EXPECT_EQ(chart->loadReport.source, "resource");
}

// The game mode picks the resource folder: character test reads "LevelCharacterTest/", free play
// reads "Level/". A chart that exists only in the other mode's folder counts as missing, and the
// tutorial is played instead.
TEST_F(ChartSources, AMissingResourceFallsBackToTheTutorialInEveryMode) {
  Resource("Level/tutorial", ChartWithId(kTutorial));
  Resource("Level/other", ChartWithId(kResource));
  Resource("LevelCharacterTest/found", ChartWithId(kCharacterTest));
  struct Case {
    GameMode mode;
    std::string name;
    int expected;
    const char* source;
  };
  const Case cases[] = {
      {GameMode::FreePlay, "missing", kTutorial, "tutorial"},
      {GameMode::CharacterTest, "other", kTutorial, "tutorial"},  // only "Level/" holds it
      {GameMode::CharacterTest, "found", kCharacterTest, "resource"},
      {GameMode::FreePlay, "found", kTutorial, "tutorial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is cleared per case because the count below expects exactly one or no error line,
    // and lines of an earlier case would add to it.
    app.logs().Clear();
    play->gameMode = c.mode;
    LevelData* chart = NewChart();
    chart->Init("id", c.name, nullptr);
    EXPECT_EQ(Loaded(*chart), c.expected);
    EXPECT_EQ(chart->loadReport.source, c.source);
    // The error names the chart that was asked for, not the tutorial that replaced it. A chart
    // found at once must leave no such line.
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Khong tim thay Level " + c.name),
              c.expected == kTutorial ? 1 : 0);
  }
}

TEST_F(ChartSources, WithoutTheTutorialTheGameGoesHomeAndTheChartIsEmpty) {
  // The scene must be registered before the game can switch to it. An empty loader is enough,
  // since the test looks only at the active scene's name.
  if (!engine::SceneRegistry::Has(std::string(SceneController::SCENE_HOME)))
    engine::SceneRegistry::Register(std::string(SceneController::SCENE_HOME), [] {});
  auto* statics = engine::GameObject::New("Statics")->AddComponent<GameStatic>();
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  // With no chart left, the way home goes through the game controller that GameStatic holds. The
  // link has to be in place before Init, and its effect shows in isChangingScene.
  statics->gameController = engine::Ref<GameController>(game);

  for (const char* tutorial : {"", "{\"bpm\": "}) {  // missing, then no chart
    SCOPED_TRACE(tutorial);
    // The test reads the first character of the text, so an empty text writes no file at all
    // instead of an empty one.
    if (*tutorial) Resource("Level/tutorial", tutorial);
    LevelData* chart = NewChart();
    chart->Init("id", "missing", nullptr);
    EXPECT_TRUE(chart->boxes.empty());
    EXPECT_TRUE(chart->boxesOriginal.empty());
    // An empty chart must still have a usable tempo, because the length of a beat is 60 divided by
    // it.
    EXPECT_EQ(chart->bpm, LevelData::kBaseTempo);
    EXPECT_FLOAT_EQ(chart->TimePerBeat(), 60.0f / LevelData::kBaseTempo);
    EXPECT_EQ(chart->numNote, 0);
    EXPECT_EQ(chart->loadReport.source, "none");
    EXPECT_EQ(chart->loadReport.error, "no chart found");
    EXPECT_TRUE(game->isChangingScene);
    // Init only starts the change of scene; the engine has to run before the home scene is active.
    // ASSERT stops the test here, since another round would mean nothing if the game never got
    // home.
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::activeSceneName() == SceneController::SCENE_HOME; }, 600));
    // The next round needs a controller that has not begun a scene change. With the old one,
    // isChangingScene could already be true and the check would pass without Init doing anything.
    game = engine::GameObject::New("Game")->AddComponent<GameController>();
    statics = engine::GameObject::New("Statics")->AddComponent<GameStatic>();
    statics->gameController = engine::Ref<GameController>(game);
  }
}

TEST_F(ChartSources, ATextThatIsNoChartIsPassedOver) {
  Resource("Level/tutorial", ChartWithId(kTutorial));
  Resource("Level/song", ChartWithId(kResource));
  // This is well-formed JSON whose note id is a word instead of a number, so it is the field's
  // type that gets the download refused.
  Download("song", R"({"bpm": 120, "track_1": [{"notes": [[{"note_id": "five"}]]}]})");
  MapData* stage = StageWith(0);
  // The text has a "song" key, but its value is a number where an object is needed. The stage
  // therefore has a chart to offer and still loses to the later sources.
  stage->noteDatas.push_back(Text("broken-stage", "{\"song\": 1, \"sectionNotes\": []}"));

  LevelData* chart = NewChart();
  chart->Init("id", "song", stage);
  EXPECT_EQ(Loaded(*chart), kResource);
  EXPECT_EQ(chart->loadReport.source, "resource");
  EXPECT_EQ(chart->loadReport.error, "");
  // Warnings stand in the order the sources were tried, stage first and download second. The
  // report's error stays empty because a later source did load.
  EXPECT_EQ(chart->loadReport.warnings,
            (std::vector<std::string>{"Skipped stage chart broken-stage: no \"song\" object",
                                      "Skipped download chart song: note_id: expected a number, found \"five\""}));
  EXPECT_TRUE(app.logs().Contains("Chart invalid: broken-stage: no \"song\" object"));
  EXPECT_TRUE(app.logs().Contains("Chart invalid: song: note_id: expected a number"));

  // An empty download and a broken resource: the tutorial plays, never an
  // empty song.
  Download("empty", "");
  // An array is valid JSON but no chart. With the download refused as well, two warnings are
  // expected, and the log reports the level as not found although its file exists.
  Resource("Level/empty", "[]");
  LevelData* fallback = NewChart();
  fallback->Init("id", "empty", nullptr);
  EXPECT_EQ(Loaded(*fallback), kTutorial);
  EXPECT_EQ(fallback->loadReport.source, "tutorial");
  EXPECT_EQ(fallback->loadReport.warnings.size(), 2u);
  EXPECT_TRUE(app.logs().Contains("Khong tim thay Level empty"));
}

// A download that reads but holds no notes cannot be played: it is passed
// over with one warning, as a broken one is with an error.
TEST_F(ChartSources, ADownloadWithoutNotesIsPassedOver) {
  // Both the resource and the tutorial are present, so the source also shows that the search moves
  // on by one step and does not jump to the tutorial.
  Resource("Level/song", ChartWithId(kResource));
  Resource("Level/tutorial", ChartWithId(kTutorial));
  struct Case {
    const char* name;
    std::string text;
  };
  // All of these texts can be read without an error, in the compact and in the section layout.
  // They differ in how far down the structure goes before the notes run out.
  const Case cases[] = {
      {"empty object", "{}"},
      {"header alone", R"({"bpm": 120})"},
      {"empty song object", R"({"song": {}})"},
      {"compact chart with empty groups", R"({"bpm": 120, "num_note": 0, "track_1": [{"notes": [[], []]}]})"},
      {"section chart with an empty note list", R"({"song": {"bpm": 120, "speed": 1, "notes": []}, "x": "sectionNotes"})"},
      {"section chart with empty sections", R"({"song": {"bpm": 120, "speed": 1, "notes": [{"sectionNotes": []}]}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Download("song", c.text);
    app.logs().Clear();
    LevelData* chart = NewChart();
    chart->Init("id", "song", nullptr);
    EXPECT_EQ(Loaded(*chart), kResource);
    EXPECT_EQ(chart->loadReport.source, "resource");
    EXPECT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(chart->loadReport.warnings, (std::vector<std::string>{"Skipped download chart song: no notes"}));
    // Trying a source must not leave its parsed data behind when the search moves on, or the chart
    // would mix two songs.
    EXPECT_EQ(chart->level, nullptr) << "nothing of the download is kept";
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Chart without notes: song"), 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, ""), 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, ""), 0);
  }
}

// The game's own charts load as written, even without notes: they are
// checked where they are made, and a stage may mean one to be empty.
TEST_F(ChartSources, BuiltInChartsWithoutNotesLoadAsWritten) {
  // With a playable tutorial at hand, a wrongly rejected quiet chart would show up as source
  // "tutorial" instead of ending in an empty chart that looks right.
  Resource("Level/tutorial", ChartWithId(kTutorial));
  Resource("Level/quiet", R"({"bpm": 90})");
  LevelData* fromResource = NewChart();
  fromResource->Init("id", "quiet", nullptr);
  EXPECT_EQ(fromResource->loadReport.source, "resource");
  EXPECT_TRUE(fromResource->boxes.empty());
  EXPECT_EQ(fromResource->bpm, 90);

  MapData* stage = StageWith(0);
  stage->noteDatas.push_back(Text("quiet-stage", R"({"bpm": 80})"));
  LevelData* fromStage = NewChart();
  fromStage->Init("id", "song", stage);
  EXPECT_EQ(fromStage->loadReport.source, "stage");
  // The tempo proves that the text was really read: 80 comes from the stage's chart, while a chart
  // that failed to load would hold the base tempo.
  EXPECT_EQ(fromStage->bpm, 80);

  // This replaces the playable tutorial written above. Even "{}" counts as loaded here, so the
  // report names the tutorial and holds no error.
  Resource("Level/tutorial", "{}");
  LevelData* tutorial = NewChart();
  tutorial->Init("id", "missing", nullptr);
  EXPECT_EQ(tutorial->loadReport.source, "tutorial");
  EXPECT_EQ(tutorial->loadReport.error, "");
}

TEST_F(ChartSources, AnUnsafeNameIsNeverLookedUp) {
  Resource("Level/tutorial", ChartWithId(kTutorial));
  // The file lies directly in the content root, one folder above "Level/". A lookup of "../x" from
  // there would find it and load id 20 instead of the tutorial's 30.
  Resource("x", ChartWithId(kResource));
  Download("a b", ChartWithId(kDownloaded));  // a name the data folder would accept
  // The names cover a step to the parent folder, a space, no name, 65 characters and a leading
  // dot.
  for (const std::string& name : std::vector<std::string>{"../x", "a b", "", std::string(65, 'a'), ".hidden"}) {
    SCOPED_TRACE(name);
    app.logs().Clear();
    LevelData* chart = NewChart();
    chart->Init("id", name, nullptr);
    EXPECT_EQ(Loaded(*chart), kTutorial);
    EXPECT_EQ(chart->loadReport.source, "tutorial");
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Unsafe chart name " + name), 1);
    // A refused name gets its own message and not the one for a missing level, which would mean
    // that a lookup had taken place.
    EXPECT_FALSE(app.logs().Contains("Khong tim thay Level"));
  }
  // The stage's own charts need no name.
  LevelData* chart = NewChart();
  // The same name that was refused above does no harm here, because the stage's chart is taken
  // without using it.
  chart->Init("id", "../x", StageWith(1));
  EXPECT_EQ(chart->loadReport.source, "stage");
}

TEST_F(ChartSources, InitWithATextAssetKeepsTheStageAndLoadsAsGiven) {
  MapData* stage = StageWith(0);
  LevelData* chart = NewChart();
  // This test writes no chart file, so this call finds nothing to load. It is there to set
  // mapData, which the one-argument Init below has to leave alone.
  chart->Init("id", "nothing", stage);
  chart->Init(Text("voice", ChartWithId(3)));
  EXPECT_EQ(chart->mapData.get(), stage);
  EXPECT_EQ(Loaded(*chart), 3);
  EXPECT_EQ(chart->loadReport.source, "stage");

  // A null asset is accepted and empties the chart, so the notes of the voice chart loaded just
  // before must be gone.
  chart->Init(std::shared_ptr<engine::TextAsset>());
  EXPECT_TRUE(chart->boxes.empty());
  EXPECT_EQ(chart->loadReport.source, "none");
  EXPECT_EQ(chart->loadReport.error, "no chart found");
}

// Init is how a chart is loaded for play: the repairs of the chart it keeps
// go to the log once each, as warnings; those of a chart passed over do not.
TEST_F(ChartSources, TheRepairsOfTheChartKeptAreLoggedOnceAsWarnings) {
  const std::string slow = R"({"song": {"bpm": 120, "speed": -3, "notes": [{"sectionNotes": [[1000, 1, 0]]}]}})";
  LevelData* direct = NewChart();
  // The reader called directly records the repair in the load report but writes nothing to the
  // log; logging belongs to Init.
  direct->LoadV2(slow);
  EXPECT_EQ(direct->loadReport.warnings, (std::vector<std::string>{"Chart speed -3 replaced by 1"}));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Chart speed"), 0) << "a direct read is not a load for play";

  Resource("Level/song", ChartWithId(kResource));
  Download("song", slow);
  LevelData* played = NewChart();
  played->Init("id", "song", nullptr);
  EXPECT_EQ(played->loadReport.source, "download");
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Chart speed -3 replaced by 1"), 1);

  app.logs().Clear();
  LevelData* voice = NewChart();
  // A key of 300 is held to the top of the range 0 to 127. The chart is kept, so its repair is
  // logged, this time through the Init that takes a text asset.
  voice->Init(Text("voice", R"({"bpm": 120, "num_note": 1, "track_1": [{"notes": [[{"midi": 300}]]}]})"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, ""), 1);
  EXPECT_TRUE(app.logs().Contains("Chart midi 300 replaced by 127"));

  // Passed over: its repair (the tempo) is not logged, its refusal is.
  app.logs().Clear();
  // There is no "bpm", so the tempo needs a repair, and both notes carry a huge value. The refusal
  // quotes the first one, start_time 6.8e35, and the tempo appears neither in the report nor in
  // the log.
  Download("song", R"({"track_1": [{"notes": [[{"start_time": 6.8e35}], [{"start_time": 1, "n1": 1e30}]]}]})");
  LevelData* refused = NewChart();
  refused->Init("id", "song", nullptr);
  EXPECT_EQ(Loaded(*refused), kResource);
  EXPECT_EQ(refused->loadReport.warnings,
            (std::vector<std::string>{"Skipped download chart song: start_time 6.8e+35 out of range"}));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Chart song refused: start_time 6.8e+35 out of range"), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, ""), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, ""), 0);
}

}  // namespace
