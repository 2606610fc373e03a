// The music clock with an output device: the device clock between callbacks
// (fed synthetic stamps), and a playing source read every millisecond
// through SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/DeviceClock.h"

using engine::audio::DeviceClock;
using namespace audio_test;

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;
constexpr double kBufferSeconds = double(kBuffer) / kRate;

// Least-squares line through (x, y); the largest distance of a point from it.
double MaxDeviationFromLine(const std::vector<double>& x, const std::vector<double>& y, double* slope) {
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

}  // namespace

TEST(DeviceClockTest, RegularCallbacksGiveTheFrameByRealTime) {
  DeviceClock clock;
  clock.Reset(kRate, kBuffer);
  EXPECT_FALSE(clock.started());
  for (int k = 0; k < 40; ++k) clock.OnCallback(100.0 + k * kBufferSeconds, int64_t(k) * kBuffer);
  const double last = 100.0 + 39 * kBufferSeconds;
  for (double dt : {0.0, 0.001, 0.005, 0.010}) EXPECT_NEAR(clock.FrameAt(last + dt), 39 * kBuffer + dt * kRate, 1e-3);
}

TEST(DeviceClockTest, UnevenCallbacksStillGiveASmoothClock) {
  // The device asks for two buffers at once, then nothing for two periods,
  // with a little jitter: the frames advance smoothly with time anyway.
  DeviceClock clock;
  clock.Reset(kRate, kBuffer);
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> jitter(-0.0005, 0.0005);
  int64_t frames = 0;
  std::vector<double> times, positions;
  for (int pair = 0; pair < 100; ++pair) {
    double t = pair * 2 * kBufferSeconds + jitter(rng);
    clock.OnCallback(t, frames);
    frames += kBuffer;
    clock.OnCallback(t + 0.0002, frames);
    frames += kBuffer;
    if (pair < 10) continue;  // let the line form
    for (double dt = 0.0003; dt < 2 * kBufferSeconds; dt += 0.001) {
      times.push_back(t + dt);
      positions.push_back(clock.FrameAt(t + dt) / kRate);
    }
  }
  EXPECT_LT(MaxDeviationFromLine(times, positions, nullptr), 0.0015);
}

TEST(DeviceClockTest, StopsAdvancingWhenCallbacksStop) {
  DeviceClock clock;
  clock.Reset(kRate, kBuffer);
  for (int k = 0; k < 10; ++k) clock.OnCallback(k * kBufferSeconds, int64_t(k) * kBuffer);
  const double last = 9 * kBufferSeconds;
  const double held = clock.FrameAt(last + 1.0);
  EXPECT_EQ(clock.FrameAt(last + 5.0), held);
  // No further than one buffer (plus the snap distance) past the last callback.
  EXPECT_LE(held, 9 * kBuffer + kBuffer + clock.snapFrames() + 1e-6);
}

TEST(DeviceClockTest, SnapsBackToTheSampleCountAfterAStall) {
  DeviceClock clock;
  clock.Reset(kRate, kBuffer);
  for (int k = 0; k < 20; ++k) clock.OnCallback(k * kBufferSeconds, int64_t(k) * kBuffer);
  // The device stalls for 100 ms and resumes from the same count: the old
  // line would put it 4800 frames on; the clock follows the count instead.
  const double resumed = 19 * kBufferSeconds + 0.1;
  clock.OnCallback(resumed, 20 * kBuffer);
  EXPECT_NEAR(clock.FrameAt(resumed), 20 * kBuffer, 1e-6);
  EXPECT_NEAR(clock.FrameAt(resumed + 0.002), 20 * kBuffer + 96, 1e-6);
}

namespace {

struct ClockRun {
  bool monotonic = true;
  bool stillPlaying = false;
  double deviation = 0;
  double slope = 0;
  size_t reads = 0;
};

// Plays the source from the start and reads its time every millisecond for
// `seconds`, running a frame about every 16 ms as a game would. Reads in the
// first 100 ms count for monotonicity only: that is where the clock waits
// for the first callbacks and the device buffer's latency.
// Each read is stamped by the wall clock just before and just after it; a
// read whose stamps lie more than kReadSpan apart (the reading thread was
// put aside by a busy machine) does not say when it happened, so it counts
// for monotonicity but not for the line: the line then measures the clock,
// not the reader's scheduling.
constexpr auto kReadSpan = std::chrono::microseconds(100);

ClockRun ReadClock(engine::World& world, engine::AudioSource& source, double seconds) {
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
  for (auto now = begin; now - begin < end; now = Clock::now()) {
    const auto before = Clock::now();
    double t = source.timeAsDouble();
    const auto after = Clock::now();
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
  run.reads = when.size();
  run.deviation = when.size() > 2 ? MaxDeviationFromLine(when, times, &run.slope) : 1.0;
  run.stillPlaying = source.isPlaying();
  return run;
}

// A source holding ten seconds of a quiet 220 Hz tone.
engine::AudioSource* NewTenSecondSine() {
  auto clip = engine::AudioClip::Create("long", 48000 * 10, 1, 48000, Sine(48000 * 10, 1, 48000, 220, 0.1f));
  auto* source = engine::GameObject::New("music")->AddComponent<engine::AudioSource>();
  source->set_clip(clip);
  return source;
}

}  // namespace

// Through SDL's dummy driver, which calls back on its own thread every
// buffer period. Reading a playing source's time every millisecond gives a
// series that never goes back and lies on a straight line within 2 ms. The
// dummy device paces itself with sleeps, so on a busy machine its own
// position can wander; a run that misses the line is measured again, up to
// three times. Going backwards is never excused.
TEST(MusicClockDeviceTest, ReadingEveryMillisecondGivesAMonotonicSmoothClock) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::World world;
  auto& mixer = world.Service<engine::AudioMixer>();
  if (!mixer.OpenDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
  engine::AudioSource* source = NewTenSecondSine();

  std::string attempts;
  bool smooth = false;
  for (int attempt = 0; attempt < 3 && !smooth; ++attempt) {
    ClockRun run = ReadClock(world, *source, 2.0);
    ASSERT_TRUE(run.monotonic) << "attempt " << attempt;
    ASSERT_TRUE(run.stillPlaying);
    ASSERT_GT(run.reads, 500u);
    // The clock runs (the dummy driver takes its frames a little fast).
    EXPECT_GT(run.slope, 0.8);
    EXPECT_LT(run.slope, 1.2);
    smooth = run.deviation < 0.002;
    attempts += " " + std::to_string(run.deviation * 1000) + " ms";
  }
  EXPECT_TRUE(smooth) << "largest deviation from the line per attempt:" << attempts;
  mixer.UseHeadlessSink();
}

// With a device, a seek reads its target at once (not an interpolation from
// the old place), then the clock moves on from there; a pause holds the place
// last heard and a resume goes on from it.
TEST(MusicClockDeviceTest, SeekAndPauseReadTheirTargetsAtOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::World world;
  auto& mixer = world.Service<engine::AudioMixer>();
  if (!mixer.OpenDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
  engine::AudioSource* source = NewTenSecondSine();
  source->Play();
  auto readFor = [&](std::chrono::milliseconds span, double* first, double* last) {
    const auto begin = std::chrono::steady_clock::now();
    bool monotonic = true;
    *first = *last = source->timeAsDouble();
    while (std::chrono::steady_clock::now() - begin < span) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      double t = source->timeAsDouble();
      if (t < *last) monotonic = false;
      *last = t;
    }
    return monotonic;
  };
  double first = 0, last = 0;
  ASSERT_TRUE(readFor(std::chrono::milliseconds(100), &first, &last));
  EXPECT_GT(last, 0.0);

  source->set_time(5.0f);
  EXPECT_DOUBLE_EQ(source->timeAsDouble(), 5.0);
  ASSERT_TRUE(readFor(std::chrono::milliseconds(150), &first, &last));
  EXPECT_DOUBLE_EQ(first, 5.0);
  EXPECT_GT(last, 5.0);
  EXPECT_LT(last, 6.0);

  source->Pause();
  const double paused = source->timeAsDouble();
  EXPECT_GE(paused, last);  // pausing never steps back past what was read
  ASSERT_TRUE(readFor(std::chrono::milliseconds(50), &first, &last));
  EXPECT_EQ(first, paused);
  EXPECT_EQ(last, paused);
  EXPECT_FALSE(source->isPlaying());

  source->UnPause();
  EXPECT_EQ(source->timeAsDouble(), paused);
  ASSERT_TRUE(readFor(std::chrono::milliseconds(100), &first, &last));
  EXPECT_GT(last, paused);
  mixer.UseHeadlessSink();
}
