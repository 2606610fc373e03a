// The built-in charts through the real content and LevelData::Init, as the
// music controller loads them (song id, file id + difficulty suffix, no
// stage), and the delivered songs' charts inside their stage bundles.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ChartGenSupport.h"
#include "DownloadFixture.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MapData.h"

namespace fs = std::filesystem;
using namespace chartgen_test;

namespace {

// Seconds of music that must remain after the last note ends. With a 60 s clip, the last note has
// to end by 58 s.
constexpr double kTailSeconds = 2.0;

// Seconds of the song's instrumental track, when the build made it.
std::optional<double> ClipSeconds(const std::string& fileName) {
  const fs::path path = ContentFolder() / "streaming" / "MusicData" / (fileName + ".mp3");
  // A missing track is not a failure: callers get no length and skip the check on the song's end.
  // A track that exists but does not decode also returns no length, but fails the test at the
  // expectation below.
  if (!fs::exists(path)) return std::nullopt;
  std::string error;
  auto clip = engine::AudioClip::DecodeFile(path.string(), &error);
  EXPECT_TRUE(clip) << path << ": " << error;
  return clip ? std::optional<double>(clip->lengthAsDouble()) : std::nullopt;
}

// Takes the maximum over all notes instead of the last note's end, because an early long hold can
// outlast later taps. Without notes the result is 0.
float LastEnd(const LevelData& data) {
  float last = 0;
  for (const auto& note : data.boxesOriginal) last = std::max(last, note->end_time());
  return last;
}

// The remainder keeps the sign of a negative id in C++, hence the second step: -1 gives -1, then
// 3, so lane 3. Id 6 gives lane 2.
int Lane(int32_t id) { return ((id % 4) + 4) % 4; }

// What every song's own chart holds (the tutorial's excepted), so that a
// song exercises taps, chords, short and long holds, both sides, a tempo
// change, a tag and the ids the stage treats apart.
void ExpectSongContent(const LevelData& data, std::optional<double> clipSeconds) {
  const auto& notes = data.boxesOriginal;
  bool cycle = false, chord = false;
  // Written as i + 1 < size so that an empty list does not wrap around. A chord is two
  // neighbouring notes with exactly equal start times, so the check relies on such notes being
  // adjacent.
  for (size_t i = 0; i + 1 < notes.size(); ++i) {
    chord |= notes[i]->start_time == notes[i + 1]->start_time;
    // The window of four must fit: with 10 notes, the last one starts at index 6. Skipping on, not
    // breaking out, keeps the chord check running for the remaining pairs.
    if (i + 4 > notes.size()) continue;
    // Both directions start true and are struck out by the first note that does not fit. Lanes 0,
    // 1, 2, 3 leave up standing, and 3, 2, 1, 0 leave down. A hold, a negative id or a change of
    // side ends both.
    bool up = true, down = true;
    for (size_t k = 0; k < 4; ++k) {
      const BoxBaseData& n = *notes[i + k];
      const bool tap = !n.IsLongNote() && n.note_id >= 0 && n.mustHitSection == notes[i]->mustHitSection;
      up &= tap && Lane(n.note_id) == int(k);
      down &= tap && Lane(n.note_id) == int(3 - k);
    }
    cycle |= up || down;
  }
  EXPECT_TRUE(cycle) << "four taps of one side cycle the lanes";
  EXPECT_TRUE(chord) << "a two-note chord";
  for (float hold : {0.3f, 0.5f, 1.0f})
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const auto& n) { return std::fabs(n->length - hold) < 1e-6; }))
        << "a hold of " << hold << " s";
  // Ties the chart to the speed constant: the product stays under 2.8 only while DBSPEED is below
  // about 9.33, so raising the constant past that fails here.
  EXPECT_LT(0.3f * GameConstants::DBSPEED, 2.8f) << "the 0.3 s hold is a short box at base speed";
  auto count = [&](auto&& test) { return std::count_if(notes.begin(), notes.end(), [&](const auto& n) { return test(*n); }); };
  EXPECT_GT(count([](const BoxBaseData& n) { return !n.mustHitSection; }), 0) << "opponent sections";
  EXPECT_GT(count([](const BoxBaseData& n) { return n.mustHitSection; }), 0) << "player sections";
  EXPECT_EQ(data.listBPMChanged.size(), 1u) << "one tempo change";
  // The tag may be absent, so its presence is tested before its text is read.
  EXPECT_EQ(count([](const BoxBaseData& n) { return n.note_tag && !n.note_tag->empty(); }), 1) << "one tagged note";
  EXPECT_GE(count([](const BoxBaseData& n) { return n.note_id < 0; }), 1) << "a negative id";
  EXPECT_GE(count([](const BoxBaseData& n) { return n.note_id >= 4 && n.note_id <= 7; }), 1) << "an id from 4 to 7";
  if (clipSeconds) {
    EXPECT_LE(LastEnd(data), *clipSeconds - kTailSeconds) << "the song plays out after its last note";
  }
}

// The tempo intervals a description's tempo changes make.
void ExpectTempoIntervals(const LevelData& data, const chartgen::Chart& chart) {
  // Each change closes one interval, and the intervals chain: the first starts at 0 with the
  // chart's own tempo, and the next starts where the last ended. At 120 bpm, a change to 140 at
  // 8000 ms gives one interval from 0 to 8 s, from 120 to 140.
  const auto changes = chart.TempoChanges();
  // This must hold before the loop indexes both lists together. A failed ASSERT leaves only this
  // helper, so the calling test goes on with its other checks.
  ASSERT_EQ(data.listBPMChanged.size(), changes.size());
  float start = 0;
  int32_t from = chart.bpm;
  for (size_t i = 0; i < changes.size(); ++i) {
    const BPMInfo& interval = data.listBPMChanged[i];
    EXPECT_EQ(interval.startTime, start);
    // The description counts in milliseconds and the loaded data in seconds. The tolerance absorbs
    // rounding, while the start above can be compared exactly because it is copied from the
    // previous interval's end.
    EXPECT_NEAR(interval.endTime, changes[i].timeMs / 1000.0, 1e-6);
    EXPECT_EQ(interval.fromBpm, from);
    EXPECT_EQ(interval.toBpm, changes[i].bpm);
    // Only the first interval's step and beat are known without further arithmetic, since it
    // starts at time 0.
    if (i == 0) {
      EXPECT_EQ(interval.curStepAtStartTime, 0);
      EXPECT_EQ(interval.curBeatAtStartTime, 0);
    }
    start = interval.endTime;
    from = interval.toBpm;
  }
}

class BuiltInCharts : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue_ = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
    ASSERT_NE(catalogue_, nullptr);
    play_ = engine::World::Current()->BuildWithHooksHeld([&] {
      auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
      // The controller gets the same catalogue the tests walk through, so both work on the same
      // Song objects.
      level->songData = catalogue_;
      return level;
    });
  }

  // The tutorial is left out on request because its chart is eight taps, which could not meet
  // ExpectSongContent's demand for holds and a tempo change.
  std::vector<std::shared_ptr<Song>> BuiltInSongs(bool withTutorial) const {
    std::vector<std::shared_ptr<Song>> songs;
    for (const auto& song : catalogue_->listSong)
      if (song->isIncludeInBuild && (withTutorial || song->id != "tutorial")) songs.push_back(song);
    return songs;
  }

  engine::testing::HeadlessEngine engine_;
  std::shared_ptr<SongData> catalogue_;
  LevelController* play_ = nullptr;
};

}  // namespace

TEST_F(BuiltInCharts, EverySongLoadsItsOwnChartAtEveryDifficulty) {
  const auto songs = BuiltInSongs(false);
  ASSERT_FALSE(songs.empty());
  for (const auto& song : songs) {
    // The expectation comes from the song's description, not from the shipped chart, so a chart
    // that no longer matches its description fails on note count or tempo.
    const chartgen::Chart chart = SongChart(song->GetFileId());
    const auto clip = ClipSeconds(song->GetInstrumentalFileName());
    for (Difficulty difficulty : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::hell}) {
      // Must be set before the name is built, because gameDifficultyText() takes its suffix from
      // the current mode.
      play_->gameDifficultMode = difficulty;
      const std::string name = song->GetFileId() + play_->gameDifficultyText();
      SCOPED_TRACE(name);
      if (difficulty == Difficulty::hell) {
        EXPECT_EQ(name, song->GetFileId() + "-hard");
      }
      LevelData* data = NewLevelData();
      // The empty last argument means no stage, so the chart has to come from the game's own
      // content, which the report calls "resource".
      data->Init(song->id, name, {});
      EXPECT_EQ(data->loadReport.source, "resource");
      EXPECT_EQ(data->loadReport.error, "");
      // warnings.front() is evaluated only when the expectation fails, which is when the list has
      // an entry, so an empty list is not read.
      EXPECT_TRUE(data->loadReport.warnings.empty()) << data->loadReport.warnings.front();
      EXPECT_EQ(data->level != nullptr, difficulty == Difficulty::normal) << "normal is the section format";
      EXPECT_EQ(data->boxesOriginal.size(), chart.NoteCount());
      EXPECT_EQ(data->boxes.size(), chart.NoteCount());
      EXPECT_EQ(data->numNote, static_cast<int32_t>(chart.NoteCount()));
      EXPECT_EQ(data->bpm, chart.bpm);
      ExpectTempoIntervals(*data, chart);
      ExpectSongContent(*data, clip);
    }
  }
}

TEST_F(BuiltInCharts, TheTutorialServesItsSongAndEveryMissingChart) {
  const auto clip = ClipSeconds("tutorial");
  for (auto [name, source] : {std::pair{"tutorial", "resource"}, std::pair{"tutorial-easy", "tutorial"},
                              std::pair{"tutorial-hard", "tutorial"}, std::pair{"nosuchsong", "tutorial"}}) {
    SCOPED_TRACE(name);
    // Without this, the messages of earlier rounds would stay in the log that is searched below.
    engine_.logs().Clear();
    LevelData* data = NewLevelData();
    data->Init("tutorial", name, {});
    EXPECT_EQ(data->loadReport.source, source);
    EXPECT_EQ(data->loadReport.error, "");
    ASSERT_EQ(data->boxesOriginal.size(), 8u);
    EXPECT_EQ(data->numNote, 8);
    EXPECT_TRUE(std::none_of(data->boxesOriginal.begin(), data->boxesOriginal.end(),
                             [](const auto& n) { return n->IsLongNote(); }))
        << "taps only";
    EXPECT_TRUE(data->listBPMChanged.empty());
    if (clip) {
      EXPECT_LE(LastEnd(*data), *clip - kTailSeconds);
    }
    // Checks both ways: the missing-chart line must appear when the tutorial stands in, and must
    // be absent when the tutorial itself was asked for.
    EXPECT_EQ(engine_.logs().Contains("Khong tim thay Level " + std::string(name)), std::string(source) == "tutorial");
  }
  const auto songs = BuiltInSongs(true);
  EXPECT_TRUE(std::any_of(songs.begin(), songs.end(), [](const auto& s) { return s->id == "tutorial"; }));
}

// The download fixture's song comes in its map bundle, song3 in the pack
// "week2": each stage's MapData names a chart asset of its own bundle under
// "noteDatas".
TEST_F(BuiltInCharts, DeliveredSongsCarryTheirChartInTheirStage) {
  RegisterGameTemplates();  // the stage components' makers
  CatalogueContent::RegisterForWorld();   // the prefab kind
  std::string error;
  // Yields the bundle's bytes, which the table below moves into the loaded bundle, so they must
  // not be used again after that.
  auto fixtureBundle = download_fixture::MapBundle(&error);
  ASSERT_TRUE(fixtureBundle) << error;
  // The song id names the stage and the file id names the description and music; the fixture song
  // gives them separately, while song3 uses one name for both. Bundles are loaded as the table is
  // built, and a failed load shows up as null in the loop.
  struct Delivered {
    std::string id;
    std::string fileId;  // the song description and the music
    std::shared_ptr<engine::AssetBundle> bundle;
  } delivered[] = {{download_fixture::kSongId, download_fixture::kChartDescription,
                    engine::AssetBundle::LoadFromMemory(std::move(*fixtureBundle), download_fixture::kSongId)},
                   {"song3", "song3", engine::AssetBundle::LoadFromFile(ContentFolder() / "streaming" / "week2")}};
  for (const Delivered& d : delivered) {
    SCOPED_TRACE(d.id);
    const auto& bundle = d.bundle;
    ASSERT_NE(bundle, nullptr);
    // The stage is the bundle's first asset, as both lookups of the game
    // (a ".prefab" name in a map bundle, the song id in a pack) find it.
    const auto names = bundle->GetAllAssetNames();
    ASSERT_FALSE(names.empty());
    auto stage = bundle->LoadAsset<engine::TextAsset>(names.front());
    ASSERT_NE(stage, nullptr);
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // object, so the next line reports it along with the text.
    const nlohmann::json tree = nlohmann::json::parse(stage->text(), nullptr, false);
    ASSERT_TRUE(tree.is_object()) << stage->text();
    EXPECT_EQ(tree.value("name", ""), d.id);
    // Points into tree, which therefore has to stay alive and unchanged while map is in use. It
    // stays null when no component has the type "MapData".
    const nlohmann::json* map = nullptr;
    for (const auto& component : tree.at("components"))
      if (component.value("type", "") == "MapData") map = &component;
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->contains("noteDatas") && (*map)["noteDatas"].is_array());
    ASSERT_EQ((*map)["noteDatas"].size(), 1u) << "one chart for every difficulty";

    auto chartAsset = bundle->LoadAsset<engine::TextAsset>((*map)["noteDatas"][0].get<std::string>());
    ASSERT_NE(chartAsset, nullptr) << "the stage's chart is in its bundle";
    // The chart is generated anew and compared as whole text, so any change to the description or
    // the tool's output shows until the bundle is built again.
    auto expected = chartgen::ChartText(chartgen::DescriptionFile(SongsFolder(), d.fileId), chartgen::ChartForm::Section, &error);
    ASSERT_TRUE(expected) << error;
    EXPECT_EQ(chartAsset->text(), *expected) << "made by the chart tool from the song's description";

    // The stage as the game builds it from the bundle carries that chart, and
    // plays it as a stage chart at every difficulty.
    auto stageTemplate = bundle->LoadAsset<engine::Template>(names.front());
    ASSERT_NE(stageTemplate, nullptr);
    auto* stageMap = engine::Instantiate(*stageTemplate)->GetComponent<MapData>();
    ASSERT_NE(stageMap, nullptr);
    ASSERT_EQ(stageMap->noteDatas.size(), 1u);
    EXPECT_EQ(stageMap->noteDatas[0]->text(), *expected);
    const chartgen::Chart chart = SongChart(d.fileId);
    for (Difficulty difficulty : {Difficulty::easy, Difficulty::hell}) {
      play_->gameDifficultMode = difficulty;
      LevelData* data = NewLevelData();
      // The name still carries the difficulty suffix, "-hard" for hell, yet the source must be
      // "stage": a stage's own chart is used without a chart of that name being looked for in the
      // content.
      data->Init(d.id, d.id + play_->gameDifficultyText(), engine::Ref<MapData>(stageMap));
      EXPECT_EQ(data->loadReport.source, "stage");
      EXPECT_EQ(data->loadReport.error, "");
      EXPECT_TRUE(data->loadReport.warnings.empty()) << data->loadReport.warnings.front();
      EXPECT_EQ(data->boxesOriginal.size(), chart.NoteCount());
      ExpectTempoIntervals(*data, chart);
      ExpectSongContent(*data, ClipSeconds(d.fileId + "_Inst"));
    }
  }
}

// Every chart file the game ships holds its values within the ranges the
// readers keep them to: none is repaired and no note is dropped.
TEST_F(BuiltInCharts, EveryShippedChartFileIsWithinTheRanges) {
  // Counts the files actually checked, because a folder with no charts would otherwise let the
  // test pass without testing anything.
  size_t read = 0;
  for (const char* folder : {"Level", "LevelCharacterTest"}) {
    for (const auto& entry : fs::directory_iterator(ContentFolder() / folder)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      LevelData* data = NewLevelData();
      // This form of Init takes the chart directly, with no song id, name or stage, so there is no
      // lookup that could let the tutorial stand in for a bad file. The file is read in binary to
      // hand over its bytes unchanged.
      data->Init(std::make_shared<engine::TextAsset>(entry.path().stem().string(),
                                                     std::vector<uint8_t>(text.begin(), text.end())));
      EXPECT_EQ(data->loadReport.error, "");
      EXPECT_TRUE(data->loadReport.warnings.empty()) << data->loadReport.warnings.front();
      EXPECT_FALSE(data->boxesOriginal.empty());
      ++read;
    }
  }
  EXPECT_GE(read, 10u) << "the songs' charts at their difficulties, the tutorial and the character test's";
}

// In the character test the charts come from "LevelCharacterTest/", the
// chart tool's compact charts whose notes carry the pitch a character sings
// them at; a chart missing there is an error line (the tutorial stands in).
TEST_F(BuiltInCharts, TheCharacterTestReadsItsOwnChartsWithTheirPitches) {
  // The mode decides which folder a name is looked up in, so it must be set before Init. The same
  // "song1" name loads the ordinary chart in the built-in test above.
  play_->gameMode = GameMode::CharacterTest;
  const chartgen::Chart chart = SongChart("song1");
  for (Difficulty difficulty : {Difficulty::easy, Difficulty::normal, Difficulty::hard}) {
    play_->gameDifficultMode = difficulty;
    const std::string name = "song1" + play_->gameDifficultyText();
    SCOPED_TRACE(name);
    LevelData* data = NewLevelData();
    data->Init("song1", name, {});
    EXPECT_EQ(data->loadReport.source, "resource");
    // The section form would leave level set, as it does for the normal difficulty elsewhere. Here
    // all three difficulties are compact.
    EXPECT_EQ(data->level, nullptr) << "the compact form, which carries pitches";
    ASSERT_EQ(data->boxesOriginal.size(), chart.NoteCount());
    // The pitch follows the lane, not the raw id: id 6 is lane 2, so its pitch is kMidiBase + 2.
    for (const auto& note : data->boxesOriginal) EXPECT_EQ(note->midi, chartgen::kMidiBase + Lane(note->note_id));
  }
  // The log is emptied so that the line found below can only come from the missing chart.
  engine_.logs().Clear();
  LevelData* missing = NewLevelData();
  missing->Init("song1", "nosuchsong", {});
  EXPECT_TRUE(engine_.logs().Contains("Khong tim thay Level nosuchsong"));
  EXPECT_EQ(missing->loadReport.source, "tutorial");
}
