// Loading a long chart: a generated chart read through LevelData as the
// music controller reads a stage chart (parse, sort, the working list and
// the tempo intervals, and the stage's 8-item note mapping).
//
//  - BM_LoadChart: a 10,000-note chart in each of the three forms the game
//    ships. Each iteration also parses the same bytes with a bare nlohmann
//    parse, untimed, so "vs_bare_parse" compares the two under the same
//    conditions of one run.
//  - BM_LoadChartScaling: section charts of 10k to 80k sections of the same
//    few notes each; "per_section" is the time a section costs and stays
//    flat as the chart grows when reading is linear.
//  - BM_ParseJsonOnly: the bare parse alone, the floor under the loads.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "chartgen/ChartSet.h"
#include "chartgen/LargeSong.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/MapData.h"

namespace {

constexpr int kNotes = 10000;
constexpr int kScalingNotesPerSection = 4;

const chartgen::ChartForm kForms[] = {chartgen::ChartForm::CompactAbbreviated, chartgen::ChartForm::CompactFull,
                                      chartgen::ChartForm::Section};
const char* const kFormLabels[] = {"compact abbreviated", "compact full keys", "section"};

std::string WriteLargeChart(int notes, int perSection, chartgen::ChartForm form) {
  std::string error;
  auto chart = chartgen::BuildChart(chartgen::LargeSong(notes, perSection), &error);
  if (!chart) throw std::runtime_error(error);
  return chartgen::WriteChart(*chart, form);
}

const std::string& ChartText(int form) {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    for (chartgen::ChartForm f : kForms) all.push_back(WriteLargeChart(kNotes, 16, f));
    return all;
  }();
  return texts.at(size_t(form));
}

const std::string& SectionChartText(int sections) {
  static std::map<int, std::string> texts;
  auto it = texts.find(sections);
  if (it == texts.end())
    it = texts.emplace(sections, WriteLargeChart(sections * kScalingNotesPerSection, kScalingNotesPerSection,
                                                 chartgen::ChartForm::Section))
             .first;
  return it->second;
}

// Eight rules over ids 0 to 7: half of them for tagged notes, the sides
// mixed, some rewriting the id, one skipping its notes.
std::shared_ptr<NoteMappingData> EightItemMapping() {
  auto mapping = std::make_shared<NoteMappingData>();
  for (int i = 0; i < 8; ++i) {
    auto item = std::make_shared<NoteMappingItem>();
    item->id = i;
    item->tag = i % 2 == 1 ? "alt" : "";
    item->mappingId = i % 3 == 0 ? NoteMappingData::ID_FOR_ALL_NOTE : (i + 1) % 4;
    item->mappingTag = item->tag;
    item->noteType = i % 3;
    item->mappingNoteType = i == 7 ? -1 : i % 3;
    mapping->list.push_back(item);
  }
  return mapping;
}

// The CPU time of this thread: on a shared machine the wall clock also
// counts the time other processes hold the core.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Loads `text` as a stage's chart once per iteration, timing the load by
// hand in CPU time (the benchmark runs with UseManualTime) and the bare
// parse of the same bytes beside it.
void RunLoads(benchmark::State& state, const std::string& text, size_t notes) {
  engine::World world;
  auto* stage = engine::GameObject::New("stage")->AddComponent<MapData>();
  stage->noteMappingData = EightItemMapping();
  stage->noteDatas = {std::make_shared<engine::TextAsset>("large", std::vector<uint8_t>(text.begin(), text.end()))};
  auto* chart = engine::GameObject::New("chart")->AddComponent<LevelData>();
  double loadSeconds = 0;
  double parseSeconds = 0;
  for (auto _ : state) {
    chart->listBPMChanged.clear();
    double start = ThreadSeconds();
    chart->Init("large", "large", engine::Ref<MapData>(stage));
    benchmark::DoNotOptimize(chart->boxes.data());
    const double load = ThreadSeconds() - start;
    state.SetIterationTime(load);
    loadSeconds += load;

    // The tree's destruction counts, as the load's own tree's does.
    start = ThreadSeconds();
    {
      auto tree = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(tree);
    }
    parseSeconds += ThreadSeconds() - start;
  }
  if (chart->boxes.size() != notes || !chart->loadReport.ok())
    state.SkipWithError(("the chart did not load: " + chart->loadReport.error).c_str());
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
  if (parseSeconds > 0) state.counters["vs_bare_parse"] = loadSeconds / parseSeconds;
}

void BM_LoadChart(benchmark::State& state) {
  const int form = int(state.range(0));
  RunLoads(state, ChartText(form), kNotes);
  state.SetItemsProcessed(state.iterations() * kNotes);
  state.SetLabel(kFormLabels[form]);
}
BENCHMARK(BM_LoadChart)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadChartScaling(benchmark::State& state) {
  const int sections = int(state.range(0));
  RunLoads(state, SectionChartText(sections), size_t(sections) * kScalingNotesPerSection);
  state.SetItemsProcessed(state.iterations() * sections);
  state.counters["per_section"] =
      benchmark::Counter(sections, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(kScalingNotesPerSection) + " notes a section");
}
BENCHMARK(BM_LoadChartScaling)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ParseJsonOnly(benchmark::State& state) {
  const int form = int(state.range(0));
  const std::string& text = ChartText(form);
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetItemsProcessed(state.iterations() * kNotes);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
  state.SetLabel(kFormLabels[form]);
}
BENCHMARK(BM_ParseJsonOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
