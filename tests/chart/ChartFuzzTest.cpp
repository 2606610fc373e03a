// Fuzz-style, deterministic: broken and odd chart texts made from the
// built-in charts go through both readers directly and through Init as a
// downloaded file. Nothing may crash, hang or trip a sanitizer; a direct
// read gives the chart the format tables define or an error with an empty
// chart; Init passes an invalid or noteless download over and plays the
// next source.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "ChartMutants.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/testing/HeadlessEngine.h"
#include "util/DataFilePath.h"

using namespace chartgen_test;

namespace {

// SetUp builds the file path from this name and Run passes the same name to Init, so both must use
// this constant for Init to find the text as a download.
constexpr const char* kDownloadName = "fuzzchart";
// The length of the chart Init falls back to; it has to change together with the tutorial chart.
constexpr size_t kTutorialNotes = 8;
constexpr int kMaxReported = 10;

// One built-in chart written in one form, paired with the chart that form's reader has to give
// back. The form also decides which reader Run holds to the verdict.
struct SeedChart {
  std::string name;
  chartgen::ChartForm form;
  std::string text;
  ExpectedChart expected;
};

// Empties what a load fills, as Init does before it reads, so a direct
// read is judged on its own.
void Reset(LevelData& data) {
  // The notes, intervals and report are emptied because Run uses the same components for every
  // mutant; anything left over would be judged as the result of the next text.
  data.boxesOriginal.clear();
  data.boxes.clear();
  data.listBPMChanged.clear();
  data.level.reset();
  data.numNote = data.bpm = data.minLength = 0;
  data.offsetSpeed = 0;
  data.lastNoteIndex = -1;
  data.loadReport = {};
}

// What holds after any read: a good chart is sorted, finite and copied
// whole into the working list; a bad one is the empty chart.
std::string Violation(const LevelData& data) {
  if (!data.loadReport.ok()) {
    if (!data.boxesOriginal.empty() || !data.boxes.empty()) return "an invalid chart keeps notes";
    // Reset leaves the tempo at 0, so a reader that refuses a text has to put kBaseTempo there
    // itself to pass this check.
    if (data.numNote != 0 || data.bpm != LevelData::kBaseTempo || data.minLength != 0 || data.offsetSpeed != 0)
      return "an invalid chart keeps header values";
    if (data.level) return "an invalid chart keeps its model";
    // This relies on the interval list being empty before the read: Reset sees to it for the
    // direct reads, and Run clears it before Init.
    if (!data.listBPMChanged.empty()) return "an invalid chart adds tempo intervals";
    return "";
  }
  // Equal lengths are settled first, since the loop below uses one index for both lists.
  if (data.boxes.size() != data.boxesOriginal.size()) return "the working list and the parsed list differ in length";
  size_t tempoNotes = 0;
  for (size_t i = 0; i < data.boxesOriginal.size(); ++i) {
    const auto& parsed = data.boxesOriginal[i];
    const auto& working = data.boxes[i];
    // Has to stay ahead of the other checks in the loop, which dereference both pointers.
    if (!parsed || !working) return "a missing note";
    if (!parsed->note_tag) return "a note without a tag";
    if (!std::isfinite(parsed->start_time) || !std::isfinite(parsed->length) || !std::isfinite(parsed->end_time()))
      return "a time that is not finite";
    // Only a step back in time is an error; notes with the same start time, as in a chord, are
    // allowed.
    if (i > 0 && parsed->start_time < data.boxesOriginal[i - 1]->start_time) return "notes out of order";
    // Compares the pointers, not the contents: each working note must be an object of its own,
    // while the next check wants its fields equal.
    if (parsed == working) return "the working list shares a parsed note";
    if (!(FieldsOf(*parsed) == FieldsOf(*working))) return "a working copy differs from its note";
    // Adds 1 for a note that sets a tempo and 0 for one that does not, such as a note with the
    // default of -1. The total must match the interval count below.
    tempoNotes += parsed->bpm >= 1;
  }
  // The range test comes first, so the beat length is not worked out for a tempo of 0.
  if (data.bpm < 1 || !std::isfinite(data.TimePerBeat())) return "a base tempo without a finite beat";
  if (!std::isfinite(data.offsetSpeed)) return "a speed offset that is not finite";
  if (data.listBPMChanged.size() != tempoNotes) return "tempo intervals and tempo notes differ in number";
  // The intervals follow each other from time 0 (a tempo note at a
  // negative time gives a first interval that ends before it starts).
  for (size_t i = 0; i < data.listBPMChanged.size(); ++i) {
    const BPMInfo& interval = data.listBPMChanged[i];
    if (!std::isfinite(interval.startTime) || !std::isfinite(interval.endTime)) return "a tempo interval not finite";
    // Exact equality is meant, as each start should be the previous end carried over. Tempo notes
    // at 2 s and 5 s, for example, give the intervals 0 to 2 and 2 to 5.
    if (interval.startTime != (i == 0 ? 0.0f : data.listBPMChanged[i - 1].endTime))
      return "tempo intervals with a gap";
  }
  return "";
}

// The loaded chart against the one the tables define.
std::string Mismatch(const LevelData& data, const ExpectedChart& expected) {
  // A refused chart is empty, so without this early return the message would name some header
  // value instead of the reader's own error.
  if (!data.loadReport.ok()) return "refused: " + data.loadReport.error;
  if (data.minLength != expected.minLength) return "min_length " + std::to_string(data.minLength);
  if (data.numNote != expected.NumNote()) return "num_note " + std::to_string(data.numNote);
  if (data.bpm != expected.bpm) return "bpm " + std::to_string(data.bpm);
  // The tolerance is 1e-5 for expected values up to 1 and grows with larger ones: an expected
  // offset of 200 may be off by 0.002. Values that are not finite are left to Violation.
  if (std::fabs(data.offsetSpeed - expected.offsetSpeed) > 1e-5f * std::max(1.0f, std::fabs(expected.offsetSpeed)))
    return "offsetSpeed " + std::to_string(data.offsetSpeed);
  // Notes are compared field by field with exact equality, floats included; the speed offset above
  // is the one value with a tolerance.
  const auto notes = FieldsOf(data.boxesOriginal);
  const auto wanted = expected.Notes();
  if (notes.size() != wanted.size()) return std::to_string(notes.size()) + " notes, not " + std::to_string(wanted.size());
  for (size_t i = 0; i < notes.size(); ++i)
    if (!(notes[i] == wanted[i]))
      return (::testing::Message() << "note " << i << " is " << notes[i] << ", not " << wanted[i]).GetString();
  return "";
}

// Feeds one text at a time to three chart components in one headless world: one for each direct
// reader and one for Init. The tests choose the mutants, Run judges them through Violation and
// Mismatch, and Report collects what fails, so one bad mutant does not stop the rest.
class ChartFuzz : public ::testing::Test {
 protected:
  static constexpr int64_t kLongestSeedMs = 30000;

  void SetUp() override {
    v1_ = NewLevelData("v1");
    v2_ = NewLevelData("v2");
    init_ = NewLevelData("init");
    auto download = DataFilePath::Resolve("/" + std::string(kDownloadName) + ".json");
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so Run never writes to
    // an empty path.
    ASSERT_TRUE(download);
    downloadPath_ = *download;
  }

  // The built-in charts of the catalogue in every form, those of the short
  // songs: every mutant of a seed reads all of it, so the cost grows with
  // the square of its size, and the song of real length only repeats the
  // patterns the short ones already hold.
  std::vector<SeedChart> Seeds() {
    std::vector<SeedChart> seeds;
    auto catalogue = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
    EXPECT_NE(catalogue, nullptr);
    // An ASSERT cannot be used in a function that returns a value, so a missing catalogue is noted
    // above and gives an empty list. The tests have to check for that themselves.
    if (!catalogue) return seeds;
    for (const auto& song : catalogue->listSong) {
      if (!song->isIncludeInBuild) continue;
      const chartgen::Chart chart = SongChart(song->GetFileId());
      // The limit is inclusive: a chart of exactly 30,000 ms is still a seed.
      if (chart.lengthMs > kLongestSeedMs) continue;
      // Text and expectation come from the same laid-out chart, so the forms of one song differ
      // only in how they are written.
      for (chartgen::ChartForm form : kAllForms)
        seeds.push_back({song->GetFileId() + " " + FormName(form), form, chartgen::WriteChart(chart, form),
                         Expect(chart, form)});
    }
    return seeds;
  }

  // Does not abort the test, so it can be called for each mutant. Reports past the limit are still
  // counted, and TearDown fails on that count.
  void Report(const Mutant& m, const std::string& where, const std::string& what) {
    ++failures_;
    if (failures_ <= kMaxReported) ADD_FAILURE() << m.description << " [" << where << "]: " << what;
  }

  // Both readers directly, then Init with the text as the downloaded chart.
  void Run(const Mutant& m, std::optional<chartgen::ChartForm> seedForm) {
    ++runs_;
    // Each text goes to both readers, including the one for the other format. That reader only has
    // to leave a sound chart or an empty one, which is what Violation checks.
    for (LevelData* data : {v1_, v2_}) {
      Reset(*data);
      if (data == v1_) {
        data->LoadV1(m.text);
      } else {
        data->LoadV2(m.text);
      }
      const char* where = data == v1_ ? "LoadV1" : "LoadV2";
      if (std::string v = Violation(*data); !v.empty()) Report(m, where, v);
      // True when the reader matches the seed's format: for CompactFull both comparisons are false
      // with v1_, so they agree, while with v2_ they differ. Without a seed form, as for random
      // garbage, neither reader is held to a verdict.
      const bool seedReader = seedForm && (*seedForm == chartgen::ChartForm::Section) == (data == v2_);
      if (!seedReader) continue;
      // A mutant whose verdict is Unknown passes both of these checks untested; for it, Violation
      // and the comparison with Init are the whole test.
      if (m.verdict == Verdict::Invalid && data->loadReport.ok()) Report(m, where, "read as a chart");
      if (m.verdict == Verdict::Chart)
        if (std::string v = Mismatch(*data, m.expected); !v.empty()) Report(m, where, v);
    }

    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Init runs. Truncating drops the tail of a longer earlier mutant, and binary mode
    // keeps odd bytes as they are.
    std::ofstream(downloadPath_, std::ios::binary | std::ios::trunc) << m.text;
    // Violation expects exactly one interval per tempo note of this load, so none may remain from
    // the previous mutant.
    init_->listBPMChanged.clear();
    init_->Init("fuzz", kDownloadName, {});
    // One engine serves all the mutants of a test, so its log is emptied after each load.
    engine_.logs().Clear();
    // Chooses the direct read to compare Init with. The word counts wherever it stands, even in a
    // broken text or inside a string, so a compact seed with a random "sectionNotes" inserted is
    // compared with LoadV2.
    const LevelData& detected = m.text.find("sectionNotes") != std::string::npos ? *v2_ : *v1_;
    if (std::string v = Violation(*init_); !v.empty()) Report(m, "Init", v);
    // A download without notes is passed over like a broken one.
    if (detected.loadReport.ok() && !detected.boxesOriginal.empty()) {
      if (init_->loadReport.source != "download") Report(m, "Init", "a good download was passed over");
      if (!(FieldsOf(init_->boxesOriginal) == FieldsOf(detected.boxesOriginal)))
        Report(m, "Init", "the download loads unlike a direct read");
    } else {
      // Checks the name and the note count, so an Init that reports the tutorial but keeps notes
      // of the broken download still fails.
      if (init_->loadReport.source != "tutorial") Report(m, "Init", "source " + init_->loadReport.source);
      if (init_->boxesOriginal.size() != kTutorialNotes) Report(m, "Init", "the tutorial did not play");
    }
  }

  void TearDown() override {
    EXPECT_EQ(failures_, 0) << failures_ << " of " << runs_ << " mutants failed (the first " << kMaxReported
                            << " are listed)";
  }

  // The components are made in this engine's world; the fixture never deletes the pointers below.
  engine::testing::HeadlessEngine engine_;
  LevelData* v1_ = nullptr;
  LevelData* v2_ = nullptr;
  LevelData* init_ = nullptr;
  std::string downloadPath_;
  int failures_ = 0;
  int runs_ = 0;
};

}  // namespace

// The unchanged seeds are the baseline: if one of them fails here, the expected charts that the
// mutants start from are wrong as well.
TEST_F(ChartFuzz, SeedsLoadAsTheTablesDefine) {
  const auto seeds = Seeds();
  // Two songs in four forms make the 8.
  ASSERT_GE(seeds.size(), 8u) << "the tutorial and at least one song, in four forms";
  for (const SeedChart& seed : seeds) Run({seed.name, seed.text, Verdict::Chart, seed.expected}, seed.form);
}

TEST_F(ChartFuzz, EveryTruncation) {
  auto seeds = Seeds();
  ASSERT_FALSE(seeds.empty());
  // Every byte of the smallest seed; a fixed stride on the others.
  std::sort(seeds.begin(), seeds.end(), [](const auto& a, const auto& b) { return a.text.size() < b.text.size(); });
  // Lengths start at 0 and stop short of the whole text; with a stride of 29, a text of 100 bytes
  // is cut at 0, 29, 58 and 87.
  for (size_t i = 0; i < seeds.size(); ++i)
    ForEachTruncation(seeds[i].name, seeds[i].text, i == 0 ? 1 : 29, [&](const Mutant& m) { Run(m, seeds[i].form); });
  // The smallest seed alone gives as many runs as it has bytes, so a larger count shows that other
  // seeds were cut too.
  EXPECT_GT(runs_, static_cast<int>(seeds[0].text.size()));
}

// One run per form, so that the largest share of the mutants runs in parallel.
class ChartFuzzPerForm : public ChartFuzz, public ::testing::WithParamInterface<chartgen::ChartForm> {};

TEST_P(ChartFuzzPerForm, EveryValueReplacedAndEveryKeyDeleted) {
  int judged = 0;
  for (const SeedChart& seed : Seeds()) {
    if (seed.form != GetParam()) continue;
    ForEachTreeMutant(seed.name, seed.text, seed.expected, [&](const Mutant& m) {
      // Counts the mutants with a definite verdict, Invalid or Chart.
      judged += m.verdict != Verdict::Unknown;
      Run(m, seed.form);
    });
  }
  EXPECT_GT(runs_, 0);
  // Keeps the test from passing with little judged: of 1000 runs, at least 901 need a verdict.
  EXPECT_GT(judged, runs_ * 9 / 10) << "the tables judge nearly every mutant";
}

INSTANTIATE_TEST_SUITE_P(Forms, ChartFuzzPerForm, ::testing::ValuesIn(kAllForms),
                         [](const ::testing::TestParamInfo<chartgen::ChartForm>& info) {
                           // GoogleTest does not take a hyphen in a parameter name, so
                           // "compact-short" becomes "compact_short".
                           std::string name = FormName(info.param);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(ChartFuzz, RandomGarbageFromAFixedSeed) {
  std::vector<std::string> texts;
  for (const SeedChart& seed : Seeds()) texts.push_back(seed.text);
  // The fixed seed repeats the same 600 texts on each run as long as the built-in charts stay the
  // same: every third one is pure garbage, 200 in all, and 400 are edited seeds.
  ForEachGarbage(texts, 600, 20240611u, [&](const Mutant& m) { Run(m, std::nullopt); });
}

TEST_F(ChartFuzz, AHugeTagIsReadWhole) {
  const std::string huge(1 << 20, 't');
  for (const SeedChart& seed : Seeds()) {
    OrderedJson tree = OrderedJson::parse(seed.text);
    std::vector<JsonPath> paths;
    JsonPath scratch;
    CollectPaths(tree, scratch, paths);
    for (const JsonPath& path : paths) {
      // The key is brought to its full name first, so a tag is found in all three compact key
      // styles.
      const bool compactTag = chartgen::FullKeyName(path.back()) == "note_tag";
      // A tag in a section chart is the fourth element of a row, with a path such as
      // /song/notes/0/sectionNotes/1/3, which has six tokens.
      const bool rowTag = seed.form == chartgen::ChartForm::Section && path.size() == 6 && path.back() == "3";
      if (!compactTag && !rowTag) continue;
      Mutant m;
      m.description = seed.name + ": a 1 MB tag at " + Joined(path);
      const OrderedJson value = huge;
      OrderedJson copy = tree;
      copy[Pointer(path)] = value;
      m.text = copy.dump();
      m.expected = seed.expected;
      // Apply also changes m.expected in place, so the chart compared in Run carries the huge tag.
      m.verdict = Apply(m.expected, path, &value);
      // One string replaces another, so the text must stay a chart; with a different verdict Run
      // would skip the comparison of the notes.
      EXPECT_EQ(m.verdict, Verdict::Chart);
      Run(m, seed.form);
    }
  }
  // The loop passes silently when no seed has a tag, so the number of runs is checked too.
  EXPECT_GE(runs_, 2) << "the songs' tagged notes";
}

TEST_F(ChartFuzz, DeepNestingIsRefusedWithoutRecursion) {
  const std::string deep = DeepArray(100000);
  // Every brace is closed again, so the text is well-formed JSON and its depth is the reason to
  // refuse it.
  const std::string deepObject = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "{\"a\":";
    return text + "1" + std::string(100000, '}');
  }();
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"a 100,000-deep array", deep},
      {"a 100,000-deep object", deepObject},
      {"a compact chart holding one", "{\"bpm\": 120, \"track_1\": " + deep + "}"},
      {"a section chart holding one", "{\"song\": {\"bpm\": 120, \"notes\": [{\"sectionNotes\": " + deep + "}]}}"},
      {"a tag holding one", "{\"track_1\": [{\"notes\": [[{\"note_tag\": " + deep + "}]]}]}"},
  };
  for (const auto& [name, text] : texts) {
    Mutant m{name, text, Verdict::Invalid, {}};
    Run(m, text.find("sectionNotes") != std::string::npos ? chartgen::ChartForm::Section
                                                           : chartgen::ChartForm::CompactFull);
    // Looks at the compact reader even for the section text: Run gives each text to both readers,
    // and the depth must be refused whatever the format.
    EXPECT_NE(v1_->loadReport.error.find("nested deeper"), std::string::npos) << name << ": " << v1_->loadReport.error;
  }
}

// Cases that must be refused, each through the reader of its format.
TEST_F(ChartFuzz, TargetedCasesGiveTheError) {
  const chartgen::Chart song = SongChart("song1");
  const std::string compact = chartgen::WriteChart(song, chartgen::ChartForm::CompactFull);
  const std::string section = chartgen::WriteChart(song, chartgen::ChartForm::Section);
  // Wraps the given fields in a small chart with a single note, so the bad field is the one thing
  // wrong with it.
  auto note = [](const std::string& fields) { return "{\"bpm\": 120, \"track_1\": [{\"notes\": [[{" + fields + "}]]}]}"; };
  auto rows = [](const std::string& rows) {
    return "{\"song\": {\"bpm\": 120, \"speed\": 1, \"notes\": [{\"mustHitSection\": true, \"sectionNotes\": [" + rows +
           "]}]}}";
  };
  // One level past the deepest nesting the reader takes, and exactly that depth.
  const std::string nested33 = DeepArray(33), nested32 = DeepArray(32);
  struct Case {
    const char* what;
    std::string text;
    bool section;
  } cases[] = {
      {"a compact chart cut in half", compact.substr(0, compact.size() / 2), false},
      {"a section chart cut in half", section.substr(0, section.size() / 2), true},
      {"the empty text", "", false},
      {"a string as a note id", note("\"note_id\": \"3\""), false},
      {"a string as a start time", note("\"b1\": \"1.5\""), false},
      {"a string as the tempo", "{\"bpm\": \"120\", \"track_1\": []}", false},
      {"a string as a row time", rows("[\"1500\", 1, 0]"), true},
      {"a string as the section tempo", "{\"song\": {\"bpm\": \"150\", \"notes\": [{\"sectionNotes\": []}]}}", true},
      {"an object as a row", rows("{\"time\": 1500}"), true},
      {"an object as a group", "{\"track_1\": [{\"notes\": [{\"note_id\": 1}]}]}", false},
      {"an array as a tag", note("\"note_tag\": [\"a\"]"), false},
      {"a note id of 1e10", note("\"note_id\": 1e10"), false},
      {"a start time of 1e39", note("\"start_time\": 1e39"), false},
      {"a length of -1e39", note("\"n1\": -1e39"), false},
      {"a note tempo of -2147483649", note("\"bpm\": -2147483649"), false},
      {"a row time of 1e39", rows("[1e39, 1, 0]"), true},
      {"a row id of 2147483648", rows("[1500, 2147483648, 0]"), true},
      {"a carried section tempo of 1e10",
       "{\"song\": {\"bpm\": 120, \"notes\": [{\"sectionNotes\": [[1500, 1, 0]]}, {\"bpm\": 1e10}]}}", true},
      {"33 levels of arrays", nested33, false},
      {"33 levels inside a section chart",
       "{\"song\": {\"notes\": [{\"sectionNotes\": [[" + std::string(29, '[') + std::string(29, ']') + "]]}]}}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelData* data = c.section ? v2_ : v1_;
    Reset(*data);
    if (c.section) {
      // A refused text gives a null result here as well as an error in the report.
      EXPECT_EQ(data->LoadV2(c.text), nullptr);
    } else {
      data->LoadV1(c.text);
    }
    EXPECT_FALSE(data->loadReport.error.empty());
    EXPECT_EQ(Violation(*data), "") << "the empty chart";
  }
  // 32 levels are still a text the reader takes (and no chart object).
  Reset(*v1_);
  v1_->LoadV1(nested32);
  // This message instead of "nested deeper" shows that the text got past the depth check and was
  // refused because its root is an array.
  EXPECT_EQ(v1_->loadReport.error, "not a chart object");
}
