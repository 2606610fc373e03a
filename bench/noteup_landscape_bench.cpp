// The gameplay frame of the note-up and landscape game scenes beside the
// plain one, in one run, on the dense chart and touch script of
// DenseGameplay, drawing off: BM_GameplayFrame ("Game"), BM_NoteUpFrame
// ("GameDownToUp": the boxes rise, the hit search runs against the top
// line) and BM_LandscapeFrame ("GameLandscape": two lane sets, every lane
// decision asks the layout). Target: each of the two at most 1.25 x
// BM_GameplayFrame, with `allocs_per_frame` 0 once the pools are warm.
#include <benchmark/benchmark.h>

#include "DenseGameplay.h"

namespace {

void BM_GameplayFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "Game", GameMode::FreePlay, false);
}
void BM_NoteUpFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "GameDownToUp", GameMode::FreePlayNoteUp, false);
}
void BM_LandscapeFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "GameLandscape", GameMode::FreePlayLandscape, false);
}

BENCHMARK(BM_GameplayFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteUpFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandscapeFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
