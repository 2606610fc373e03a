// Loading a long chart: a generated 10,000-note chart read through
// LevelData as the music controller reads a stage chart (parse, sort, the
// working list and the tempo intervals, and the stage's 8-item note
// mapping) in each of the three forms the game ships, beside a bare JSON
// parse of the same text.
#include <benchmark/benchmark.h>

#include <memory>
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

const chartgen::ChartForm kForms[] = {chartgen::ChartForm::CompactAbbreviated, chartgen::ChartForm::CompactFull,
                                      chartgen::ChartForm::Section};
const char* const kFormLabels[] = {"compact abbreviated", "compact full keys", "section"};

const std::string& ChartText(int form) {
  static const std::vector<std::string> texts = [] {
    std::string error;
    auto chart = chartgen::BuildChart(chartgen::LargeSong(kNotes), &error);
    if (!chart) throw std::runtime_error(error);
    std::vector<std::string> all;
    for (chartgen::ChartForm f : kForms) all.push_back(chartgen::WriteChart(*chart, f));
    return all;
  }();
  return texts.at(size_t(form));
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

void BM_LoadChart(benchmark::State& state) {
  const int form = int(state.range(0));
  const std::string& text = ChartText(form);
  engine::World world;
  auto* stage = engine::GameObject::New("stage")->AddComponent<MapData>();
  stage->noteMappingData = EightItemMapping();
  stage->noteDatas = {std::make_shared<engine::TextAsset>("large", std::vector<uint8_t>(text.begin(), text.end()))};
  auto* chart = engine::GameObject::New("chart")->AddComponent<LevelData>();
  for (auto _ : state) {
    chart->listBPMChanged.clear();
    chart->Init("large", "large", engine::Ref<MapData>(stage));
    benchmark::DoNotOptimize(chart->boxes.data());
  }
  if (chart->boxes.size() != size_t(kNotes) || !chart->loadReport.ok())
    state.SkipWithError(("the chart did not load: " + chart->loadReport.error).c_str());
  state.SetItemsProcessed(state.iterations() * kNotes);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
  state.SetLabel(kFormLabels[form]);
}
BENCHMARK(BM_LoadChart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The floor under the load: nlohmann's parse of the same text alone.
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
