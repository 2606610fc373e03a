// The chart tool: the checked-in built-in charts are exactly what it writes,
// its three compact key styles load to the same chart, its section format
// places the same notes, and it refuses descriptions that make no
// playable chart.
#include <unistd.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "ChartGenSupport.h"
#include "app/GameConstants.h"
#include "chartgen/LargeSong.h"
#include "chartgen/NumberText.h"
#include "engine/store/Files.h"
#include "engine/testing/HeadlessEngine.h"

namespace fs = std::filesystem;
using namespace chartgen_test;

namespace {

// Every description beside the tool, and a generated long one.
std::vector<std::pair<std::string, chartgen::Chart>> AllCharts() {
  std::vector<std::pair<std::string, chartgen::Chart>> charts;
  // A directory is listed in no fixed order; the set sorts the names, so the charts come in the
  // same order on each run.
  std::set<std::string> ids;
  for (const auto& entry : fs::directory_iterator(SongsFolder()))
    if (entry.path().extension() == ".json") ids.insert(entry.path().stem().string());
  for (const std::string& id : ids) charts.emplace_back(id, SongChart(id));
  std::string error;
  auto large = chartgen::BuildChart(chartgen::LargeSong(1000), &error);
  EXPECT_TRUE(large) << error;
  // A failed build is reported above and left out, so callers never get an empty entry for it.
  if (large) charts.emplace_back("large", *large);
  return charts;
}

class ChartGen : public ::testing::Test {
 protected:
  // A fresh chart component loaded with `text` by the reader of `form`.
  LevelData* Load(const std::string& text, chartgen::ChartForm form) {
    // A new component for each load lets a test keep several charts loaded and compare them side
    // by side.
    LevelData* data = NewLevelData();
    if (form == chartgen::ChartForm::Section) {
      data->LoadV2(text);
    } else {
      data->LoadV1(text);
    }
    // The component is returned even after a failure, so callers compare the list sizes before
    // they index into the notes.
    EXPECT_TRUE(data->loadReport.ok()) << FormName(form) << ": " << data->loadReport.error;
    return data;
  }

  engine::testing::HeadlessEngine engine_;
};

// A folder path that is emptied at both ends of the object's life. The process id keeps test
// processes running side by side apart, but two live objects in one process would share the
// folder.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(fs::temp_directory_path() / ("chartgen-test-" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same process id may have left. The folder itself is not
    // created here; that is up to whoever writes into it.
    fs::remove_all(path_);
  }
  ~TemporaryFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A missing folder gives an empty set instead of the exception the iterator would throw, so it
// shows up as a difference in the names.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

// Each set of checked-in charts: its catalogue, its folder and its maker.
struct CheckedInCharts {
  // This path and the folder below are relative to the content folder.
  const char* catalogue;
  const char* folder;
  // Gives no value on failure and puts the reason into the string.
  std::optional<std::vector<chartgen::ChartFile>> (*make)(std::string_view, const fs::path&, std::string*);
};

TEST_F(ChartGen, TheCheckedInChartsAreWhatTheToolWrites) {
  const CheckedInCharts sets[] = {{"data/SongData.json", "Level", chartgen::BuiltInCharts},
                                  {"SongDataCharacterTest.json", "LevelCharacterTest", chartgen::CharacterTestCharts}};
  for (const CheckedInCharts& set : sets) {
    SCOPED_TRACE(set.folder);
    auto catalogue = engine::ReadFileText(ContentFolder() / set.catalogue);
    ASSERT_TRUE(catalogue);
    std::string error;
    auto charts = set.make(*catalogue, SongsFolder(), &error);
    ASSERT_TRUE(charts) << error;
    // Made inside the loop, so the files of the first set are gone before the second set is
    // written.
    TemporaryFolder fresh;
    ASSERT_TRUE(chartgen::WriteChartFiles(*charts, fresh.path(), &error)) << error;

    const fs::path checkedIn = ContentFolder() / set.folder;
    const std::string hint = " (rewrite the charts with the build target \"charts\")";
    // Comparing the sets of names catches both a chart that was never checked in and a stale one
    // the tool no longer writes.
    EXPECT_EQ(FileNames(fresh.path()), FileNames(checkedIn)) << set.folder << " holds the tool's charts only" << hint;
    for (const std::string& name : FileNames(fresh.path())) {
      auto made = engine::ReadFileBytes(fresh.path() / name);
      auto kept = engine::ReadFileBytes(checkedIn / name);
      ASSERT_TRUE(made);
      // A chart missing from the checked-in folder fails here without ending the loop, so one run
      // lists every file that differs.
      EXPECT_TRUE(kept && *kept == *made) << name << " differs from a fresh run" << hint;
    }
    // The same descriptions give the same bytes.
    auto again = set.make(*catalogue, SongsFolder(), &error);
    ASSERT_TRUE(again);
    // Has to be fatal, because the loop below indexes both lists by the size of one.
    ASSERT_EQ(again->size(), charts->size());
    for (size_t i = 0; i < charts->size(); ++i) EXPECT_EQ((*again)[i].text, (*charts)[i].text);
  }
}

TEST_F(ChartGen, TheThreeCompactKeyStylesLoadToTheSameChart) {
  for (const auto& [id, chart] : AllCharts()) {
    SCOPED_TRACE(id);
    const std::string full = chartgen::WriteChart(chart, chartgen::ChartForm::CompactFull);
    const std::string mixed = chartgen::WriteChart(chart, chartgen::ChartForm::CompactMixed);
    // A chart with a single note has a single id, which cannot show both spellings.
    if (chart.NoteCount() > 1) {
      EXPECT_NE(mixed.find("\"h1\""), std::string::npos) << "mixed writes some ids abbreviated";
      EXPECT_NE(mixed.find("\"note_id\""), std::string::npos) << "and some in full";
    }
    // The full style serves as the reference; its counts are first checked against the chart
    // itself, so that three equally wrong loads do not pass.
    LevelData* reference = Load(full, chartgen::ChartForm::CompactFull);
    ASSERT_EQ(reference->boxesOriginal.size(), chart.NoteCount());
    EXPECT_EQ(reference->numNote, static_cast<int32_t>(chart.NoteCount()));
    EXPECT_EQ(reference->bpm, chart.bpm);
    EXPECT_EQ(reference->listBPMChanged.size(), chart.TempoChanges().size());
    for (auto form : {chartgen::ChartForm::CompactAbbreviated, chartgen::ChartForm::CompactMixed}) {
      SCOPED_TRACE(FormName(form));
      LevelData* other = Load(chartgen::WriteChart(chart, form), form);
      // The styles differ in key names alone, so even the float times must be exactly equal, with
      // no tolerance.
      EXPECT_EQ(FieldsOf(other->boxesOriginal), FieldsOf(reference->boxesOriginal));
      EXPECT_EQ(other->numNote, reference->numNote);
      EXPECT_EQ(other->bpm, reference->bpm);
      EXPECT_EQ(other->minLength, reference->minLength);
      EXPECT_EQ(other->offsetSpeed, reference->offsetSpeed);
      ASSERT_EQ(other->listBPMChanged.size(), reference->listBPMChanged.size());
      for (size_t i = 0; i < other->listBPMChanged.size(); ++i) {
        EXPECT_EQ(other->listBPMChanged[i].endTime, reference->listBPMChanged[i].endTime);
        EXPECT_EQ(other->listBPMChanged[i].toBpm, reference->listBPMChanged[i].toBpm);
      }
    }
  }
}

TEST_F(ChartGen, TheSectionFormatPlacesTheSameNotes) {
  for (const auto& [id, chart] : AllCharts()) {
    SCOPED_TRACE(id);
    LevelData* compact = Load(chartgen::WriteChart(chart, chartgen::ChartForm::CompactFull), chartgen::ChartForm::CompactFull);
    LevelData* section = Load(chartgen::WriteChart(chart, chartgen::ChartForm::Section), chartgen::ChartForm::Section);
    ASSERT_EQ(section->boxesOriginal.size(), compact->boxesOriginal.size());
    EXPECT_EQ(section->numNote, compact->numNote);
    EXPECT_EQ(section->bpm, compact->bpm);
    EXPECT_NEAR(section->offsetSpeed, compact->offsetSpeed, 1e-5) << "speed and speed_offset scroll alike";
    // Ties the offset to the description as well, so both formats cannot be wrong in the same way:
    // speed 1 gives 0 and speed 1.5 gives half of DBSPEED.
    EXPECT_NEAR(section->offsetSpeed, (float(chart.speed) - 1) * GameConstants::DBSPEED, 1e-5);
    for (size_t i = 0; i < compact->boxesOriginal.size(); ++i) {
      // The fields are compared one by one, as whole-note equality would fail on the pitch and on
      // small time differences.
      const NoteFields a = FieldsOf(*compact->boxesOriginal[i]), b = FieldsOf(*section->boxesOriginal[i]);
      SCOPED_TRACE(::testing::Message() << "note " << i << " " << a);
      EXPECT_EQ(b.id, a.id);
      EXPECT_EQ(b.player, a.player);
      EXPECT_EQ(b.tag, a.tag);
      EXPECT_EQ(b.bpm, a.bpm);
      // Section rows hold milliseconds and compact notes seconds, 1500 against 1.5, so the two
      // results may differ by rounding. From 16 s on, neighbouring floats lie further apart than
      // this tolerance, so there it demands equal values.
      EXPECT_NEAR(b.start, a.start, 1e-6);
      EXPECT_NEAR(b.length, a.length, 1e-6);
      EXPECT_EQ(b.midi, b.id) << "the section format has no pitches";
    }
    ASSERT_EQ(section->listBPMChanged.size(), compact->listBPMChanged.size());
    for (size_t i = 0; i < section->listBPMChanged.size(); ++i) {
      EXPECT_NEAR(section->listBPMChanged[i].endTime, compact->listBPMChanged[i].endTime, 1e-6);
      EXPECT_EQ(section->listBPMChanged[i].fromBpm, compact->listBPMChanged[i].fromBpm);
      EXPECT_EQ(section->listBPMChanged[i].toBpm, compact->listBPMChanged[i].toBpm);
    }
  }
}

TEST(ChartGenDescriptions, GiveWholeMillisecondsAndTheTempoOnTheFirstNote) {
  // 125 bpm: 480 ms a beat; the section after the tempo change keeps it.
  std::string error;
  auto song = chartgen::ParseSongDescription(R"({"song": "t", "bpm": 120, "length": 12, "sections": [
      {"side": "opponent", "notes": [[3, 0], [0.5, 1]]},
      {"side": "player", "bpm": 125, "notes": [[0, 2, 0.3], [0, 3]]},
      {"side": "player", "notes": [[1, 4, 0, "alt"]]}]})",
                                             &error);
  ASSERT_TRUE(song) << error;
  auto chart = chartgen::BuildChart(*song, &error);
  ASSERT_TRUE(chart) << error;
  ASSERT_EQ(chart->sections.size(), 3u);
  const auto& first = chart->sections[0].notes;
  ASSERT_EQ(first.size(), 2u);
  // At 120 bpm a beat lasts 500 ms, so beat 0.5 falls at 250 ms and beat 3, listed first in the
  // description, at 1500 ms.
  EXPECT_EQ(first[0].timeMs, 250) << "notes are put in time order";
  EXPECT_EQ(first[1].timeMs, 1500);
  const auto& second = chart->sections[1].notes;
  EXPECT_EQ(second[0].bpm, 125) << "the tempo rides on the section's first note";
  // Both notes of this section start on beat 0, yet only one may carry the tempo, or the chart
  // would hold two changes at one time.
  EXPECT_EQ(second[1].bpm, -1);
  // The hold is given in seconds, not beats: 0.3 beats at 125 bpm would be 144 ms.
  EXPECT_EQ(second[0].holdMs, 300);
  // The first section takes 4 beats of 500 ms and the second 4 beats of 480 ms, which puts this
  // start at 3920 ms. The note one beat later falls at 4400 ms.
  EXPECT_EQ(chart->sections[2].startMs, 2000 + 4 * 480);
  EXPECT_EQ(chart->sections[2].notes[0].timeMs, 2000 + 5 * 480);
  EXPECT_EQ(chart->sections[2].notes[0].tag, "alt");
  EXPECT_EQ(chart->sections[2].notes[0].midi, chartgen::kMidiBase + 0);
  // The last note has no hold, so its start is also the end; the held note is over by 2300 ms.
  EXPECT_EQ(chart->LastEndMs(), 4400);
  ASSERT_EQ(chart->TempoChanges().size(), 1u);
  EXPECT_EQ(chart->TempoChanges()[0].timeMs, 2000);
  // The text drops trailing zeros, and the point too for whole seconds, but keeps the zeros needed
  // after the point, as 5 ms shows.
  EXPECT_EQ(chartgen::SecondsText(8400), "8.4");
  EXPECT_EQ(chartgen::SecondsText(1250), "1.25");
  EXPECT_EQ(chartgen::SecondsText(10000), "10");
  EXPECT_EQ(chartgen::SecondsText(5), "0.005");
}

TEST(ChartGenDescriptions, ThatMakeNoPlayableChartAreRefused) {
  // Leaves the section list open, so each case adds its one section and closes the list and the
  // object.
  const std::string head = R"({"song": "t", "bpm": 120, "length": 12, "sections": [)";
  // The reason is a piece of the expected error. A section without "beats" has four of them,
  // numbered from 0, so a note on beat 4 already lies outside.
  struct Case {
    std::string text;
    std::string reason;
  } cases[] = {
      {R"({"song": "t", "bpm": 0, "length": 12, "sections": []})", "base tempo"},
      {head + R"({"side": "player", "bpm": -5, "notes": [[0, 0]]}]})", "tempo is below 1"},
      {head + R"({"side": "player", "bpm": 150, "notes": [[1, 0]]}]})", "first note on its first beat"},
      {head + R"({"side": "player", "bpm": 150, "notes": []}]})", "first note on its first beat"},
      {head + R"({"side": "player", "notes": [[4, 0]]}]})", "outside its section"},
      {head + R"({"side": "player", "notes": [[-1, 0]]}]})", "outside its section"},
      {head + R"({"side": "player", "notes": [[0, 0, -0.5]]}]})", "negative"},
      {head + R"({"side": "player", "notes": [[0, 0, 0, "a\"b"]]}]})", "plain word"},
      {head + R"({"side": "player", "notes": [[0, 1.5]]}]})", "not a whole number"},
      {head + R"({"notes": [[0, 1]]}]})", "\"side\""},
      {head + R"({"side": "player", "beats": 0, "notes": []}]})", "part of a beat"},
      {R"({"song": "t", "bpm": 120, "length": 3, "sections": [{"side": "player", "notes": [[3, 0]]}]})",
       "before the end of the song"},
      {R"({"song": "t", "bpm": 120, "length": 12, "sections": [{"side": "player", "notes": [[0, 0, 10.5]]}]})",
       "before the end of the song"},
      {"[1, 2]", "not an object"},
      {"{", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto song = chartgen::ParseSongDescription(c.text, &error);
    // A description can be refused in either step. When parsing fails, building is skipped, so the
    // parser's error is the one compared.
    auto chart = song ? chartgen::BuildChart(*song, &error) : std::nullopt;
    EXPECT_FALSE(chart);
    // Matching the reason makes sure that the text was refused for the fault under test and not
    // for some other one.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}
