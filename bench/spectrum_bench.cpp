// The stage's spectrum bars and the game scene's analyser, headless.
//
// BM_SpectrumHandler: one spectrum event of 12 band values reaching the 12
// bars of the stage's bars piece (SpectrumEffects), through the analyser's
// event as in play. `allocs_per_event` counts every heap allocation of this
// program around the timed loop: the handler should allocate nothing.
// BM_AnalyserFrame: one frame's work of the game scene's analyser
// (GameSpectrumAnalyser: 1024-value Blackman-Harris spectrum, 12 octave
// bands, first channel) on a stereo 44.1 kHz click track with a tone, the
// play position moved by one 60 Hz frame per iteration; its listeners are
// the bars. `allocs_per_frame` should be 0 once warm (the harness's log
// capture stopped, as a game has no reader of its log).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../tests/engine/audio/ClickTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatDetector.h"
#include "engine/core/GameObject.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameSpectrumAnalyser.h"
#include "gameplay/SpectrumBarsContent.h"
#include "gameplay/SpectrumEffects.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerSecond = 60;
constexpr double kTrackSeconds = 30;

// 30 s of stereo: a click every half second over a quiet 440 Hz tone.
std::shared_ptr<engine::AudioClip> BenchTrack() {
  std::vector<double> clicks;
  for (double at = 0.25; at < kTrackSeconds; at += 0.5) clicks.push_back(at);
  auto clip = audio_test::ClickTrack(kTrackSeconds, clicks, 2, kRate);
  std::vector<float> data(clip->data(), clip->data() + size_t(clip->samples()) * 2);
  for (size_t i = 0; i < data.size(); ++i)
    data[i] += 0.1f * float(std::sin(2 * std::numbers::pi * 440 * double(i / 2) / kRate));
  return engine::AudioClip::Create("bench", clip->samples(), 2, kRate, data);
}

void BM_SpectrumHandler(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* analyser = engine::GameObject::New("Analyser")->AddComponent<engine::BeatDetector>();
  SpectrumBarsContent::Build("Bars", nullptr);
  app.RunFrame();  // the bars find the analyser
  std::vector<float> bands(GameSpectrumAnalyser::kBands);
  for (size_t i = 0; i < bands.size(); ++i) bands[i] = 0.01f * float(i);
  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) {
    analyser->onSpectrum.Invoke(bands);
    bands[0] = bands[0] > 0.5f ? 0.0f : bands[0] + 0.01f;
  }
  state.counters["allocs_per_event"] =
      double(engine::testing::AllocationCount() - allocationsBefore) / double(state.iterations());
}
BENCHMARK(BM_SpectrumHandler);

void BM_AnalyserFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* music = engine::GameObject::New("Music")->AddComponent<engine::AudioSource>();
  music->set_playOnAwake(false);
  music->set_clip(BenchTrack());
  engine::BeatDetector* analyser = GameSpectrumAnalyser::AddTo(*music);
  SpectrumBarsContent::Build("Bars", nullptr);
  app.RunFrame();
  music->Play();
  app.RunFrame();
  const int step = kRate / kFramesPerSecond;
  const int end = music->clip()->samples() - step;
  int position = 0;
  // A game has no reader of its log: the harness's capture, which keeps
  // every line (a beat's among them), is stopped.
  app.logs().Stop();
  uint64_t allocations = 0;
  for (auto _ : state) {
    position = position + step < end ? position + step : 0;
    state.PauseTiming();
    music->set_timeSamples(position);
    state.ResumeTiming();
    const uint64_t before = engine::testing::AllocationCount();
    analyser->Update();
    allocations += engine::testing::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_AnalyserFrame);

}  // namespace

BENCHMARK_MAIN();
