// One frame of the "Game" scene in play, headless, on the dense chart and
// touch script of DenseGameplay.
//
// BM_GameplayFrame times the frame with drawing switched off: the input
// frame start, the controller's, the music controller's and the boxes'
// steps and the tween step (target: under 0.3 ms). BM_GameplayEngineFrame
// times the whole headless frame as the game runs it, drawing recorded:
// the boxes, the touch effects and the fading rating popups drawn (target:
// under 0.6 ms). Both report `boxes` and `allocs_per_frame`, which must
// read 0: once the pools are warm a frame, drawn or not, allocates nothing.
#include <benchmark/benchmark.h>

#include "DenseGameplay.h"

namespace {

void BM_GameplayFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "Game", GameMode::FreePlay, false);
}
void BM_GameplayEngineFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "Game", GameMode::FreePlay, true);
}

BENCHMARK(BM_GameplayFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayEngineFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
