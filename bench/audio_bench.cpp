// Audio mixer costs: mixing a device buffer with many resampled voices, and
// reading the music clock (which takes the mixer lock) as game code does
// several times a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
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

}  // namespace

BENCHMARK_MAIN();
