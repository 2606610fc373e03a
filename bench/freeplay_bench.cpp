// The free-play tab row's build, headless, on a generated catalogue of
// 2,000 songs in 200 weeks (10 a week), every week listed.
//
// BM_LoadListTabHeader: one build of the row as the screen's start makes
// it: the ALL tab, the NEW tab, the week list (every week's songs asked of
// the play state), 200 week tabs copied from their template with their
// labels, icons and listeners, the search box moved last and the
// highlights set. Target: under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/app/PlayStateFixture.h"
#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIFactory.h"
#include "modes/freeplay/FreePlayScene.h"
#include "modes/freeplay/FreePlayTabHeaderController.h"
#include "select/ListSongController.h"

namespace {

constexpr int kWeeks = 200;
constexpr int kSongsPerWeek = 10;

void BM_LoadListTabHeader(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  GameConstants::MAXWSIGAME = kWeeks;
  auto data = play_state_test::MakeWeeks(kWeeks, kSongsPerWeek);
  data->listNewSongsID = {"s0-0"};
  play_state_test::MakePlayState(std::move(data));
  engine::Transform* canvas = engine::NewCanvas("Canvas")->transform();
  ListSongController* list = engine::World::Current()->BuildWithHooksHeld(
      [canvas] { return engine::GameObject::NewUI("ListSongController", canvas)->AddComponent<ListSongController>(); });
  size_t tabs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreePlayTabHeaderController* row = engine::World::Current()->BuildWithHooksHeld([canvas, list] {
      list->searchInputField = engine::NewUIObject("Search", canvas, {140, 52})->AddComponent<engine::InputField>();
      return FreePlayScene::BuildTabRow(canvas, list);
    });
    state.ResumeTiming();
    row->Start();
    state.PauseTiming();
    tabs = row->headers.size();
    engine::DestroyImmediate(row->gameObject());
    if (engine::Transform* templates = canvas->Find("TabTemplates")) engine::DestroyImmediate(templates->gameObject());
    state.ResumeTiming();
  }
  state.counters["tabs"] = static_cast<double>(tabs);
}
BENCHMARK(BM_LoadListTabHeader)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
