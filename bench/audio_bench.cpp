// Audio mixer costs: mixing a device buffer with many resampled voices,
// reading the music clock (which takes the mixer lock) as game code does
// several times a frame, and how smoothly that clock reads through a real
// output device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "../tests/engine/audio_device/DeviceClockReads.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerCore.h"

namespace {

std::shared_ptr<engine::AudioClip> ToneClip(int frequency, int seconds) {
  const int frames = frequency * seconds;
  std::vector<float> pcm(size_t(frames) * 2);
  for (int i = 0; i < frames; ++i) pcm[2 * size_t(i)] = pcm[2 * size_t(i) + 1] = 0.1f * std::sin(0.05f * float(i));
  return engine::AudioClip::Create("tone", frames, 2, frequency, pcm);
}

// One 512-frame device buffer with `voices` looping 44.1 kHz stereo voices
// at assorted pitches, each recorded for GetOutputData.
void BM_MixBuffer(benchmark::State& state) {
  engine::audio::MixerCore core;
  auto clip = ToneClip(44100, 2);
  const int voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    engine::audio::VoiceSettings s;
    s.clip = clip;
    s.loop = true;
    s.pitch = 0.75f + 0.5f * float(i) / float(std::max(1, voices));
    s.tap = core.CreateTap();
    core.Start(s);
  }
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    core.Render(out.data(), 512, 0.0);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512 * voices);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Arg(128);

void BM_ReadDeviceClock(benchmark::State& state) {
  engine::audio::MixerCore core;
  core.UseDeviceClock(512);
  engine::audio::VoiceSettings s;
  s.clip = ToneClip(48000, 4);
  auto id = core.Start(s);
  std::vector<float> out(512 * 2);
  for (int k = 0; k < 40; ++k) core.Render(out.data(), 512, engine::audio::MixerCore::Now());
  for (auto _ : state) benchmark::DoNotOptimize(core.Query(id).position);
}
BENCHMARK(BM_ReadDeviceClock);

// A playing source's time read every millisecond for 2 s through SDL's dummy
// driver, which calls back on its own thread every buffer period, with a
// frame about every 16 ms. deviation_ms is the largest distance of a read
// from the straight line fitted through the reads (those the reading thread
// was not put aside in, fitted_reads of them); the budget is 2 ms, which a
// note's timing cannot tell from none. A busy machine stretches the dummy
// device's own pace, so the figure is one of an idle machine.
void BM_MusicClockSmoothness(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::World world;
  auto& mixer = world.Service<engine::AudioMixer>();
  if (!mixer.OpenDevice()) {
    state.SkipWithError("SDL's dummy audio driver did not open");
    return;
  }
  engine::AudioSource* source = audio_clock::NewTenSecondSource();
  double deviation = 0;
  size_t fitted = 0;
  for (auto _ : state) {
    const audio_clock::ClockRun run = audio_clock::ReadClock(world, *source, 2.0, 0);
    deviation = std::max(deviation, run.deviation);
    fitted = run.fittedReads;
  }
  state.counters["deviation_ms"] = deviation * 1000;
  state.counters["fitted_reads"] = double(fitted);
  mixer.UseHeadlessSink();
}
BENCHMARK(BM_MusicClockSmoothness)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
