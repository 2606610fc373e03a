#pragma once
// Reads of a playing source's clock through a real output device (SDL's
// dummy driver), shared by the device suite, which checks what holds on any
// machine, and the audio benchmark, which measures how smooth the reads lie.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace audio_clock {

// Least-squares line through (x, y); the largest distance of a point from it.
inline double MaxDeviationFromLine(const std::vector<double>& x, const std::vector<double>& y, double* slope) {
  const double n = double(x.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    double dx = x[i] - x[0];
    sx += dx;
    sy += y[i];
    sxx += dx * dx;
    sxy += dx * y[i];
  }
  double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  double a = (sy - b * sx) / n;
  double worst = 0;
  for (size_t i = 0; i < x.size(); ++i) worst = std::max(worst, std::abs(y[i] - (a + b * (x[i] - x[0]))));
  if (slope) *slope = b;
  return worst;
}

struct ClockRun {
  bool monotonic = true;
  bool stillPlaying = false;
  size_t reads = 0;        // every read
  size_t fittedReads = 0;  // the reads the line goes through
  double deviation = 0;    // seconds, of the fitted reads from their line
  double slope = 0;
};

// Plays the source from the start and reads its time about every
// millisecond, for `seconds` of wall time and at least `minReads` reads,
// running a frame about every 16 ms as a game would. Every read counts for
// monotonicity. The line goes through the reads after the first 100 ms (where
// the clock waits for the first callbacks and the device buffer's latency)
// whose wall-clock stamps, taken just before and just after the read, lie
// within kReadSpan: a read the reading thread was put aside in does not say
// when it happened, so the line measures the clock, not the reader's
// scheduling.
inline constexpr auto kReadSpan = std::chrono::microseconds(100);

inline ClockRun ReadClock(engine::World& world, engine::AudioSource& source, double seconds, size_t minReads) {
  using Clock = std::chrono::steady_clock;
  source.Play();
  ClockRun run;
  if (source.time() != 0.0f) run.monotonic = false;  // read at once after Play, not interpolated
  const auto begin = Clock::now();
  const auto settle = std::chrono::milliseconds(100);
  const auto end = settle + std::chrono::duration<double>(seconds);
  auto lastFrame = begin;
  std::vector<double> when, times;
  double previous = 0;
  for (auto now = begin; now - begin < end || run.reads < minReads; now = Clock::now()) {
    const auto before = Clock::now();
    double t = source.timeAsDouble();
    const auto after = Clock::now();
    ++run.reads;
    if (t < previous) run.monotonic = false;
    previous = t;
    if (before - begin > settle && after - before <= kReadSpan) {
      when.push_back(std::chrono::duration<double>(before - begin).count() +
                     std::chrono::duration<double>(after - before).count() / 2);
      times.push_back(t);
    }
    if (now - lastFrame > std::chrono::milliseconds(16)) {
      world.RunFrame(std::chrono::duration<double>(now - lastFrame).count());
      lastFrame = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.fittedReads = when.size();
  run.deviation = when.size() > 2 ? MaxDeviationFromLine(when, times, &run.slope) : 1.0;
  run.stillPlaying = source.isPlaying();
  return run;
}

// A source holding ten seconds of silence at 48 kHz: the clock does not
// listen to what it plays.
inline engine::AudioSource* NewTenSecondSource() {
  constexpr int kFrames = 48000 * 10;
  auto clip = engine::AudioClip::Create("long", kFrames, 1, 48000, std::vector<float>(kFrames, 0.0f));
  auto* source = engine::GameObject::New("music")->AddComponent<engine::AudioSource>();
  source->set_clip(clip);
  return source;
}

}  // namespace audio_clock
