// The music clock with an output device: the device clock between callbacks
// (fed synthetic stamps), and a playing source read every millisecond
// through SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "DeviceClockReads.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DeviceClock.h"

using audio_clock::MaxDeviationFromLine;
using engine::audio::DeviceClock;

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;
constexpr double kBufferSeconds = double(kBuffer) / kRate;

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

// Through SDL's dummy driver, which calls back on its own thread every
// buffer period: a playing source's time read every millisecond never goes
// back, and the source is still playing after two seconds. How close the
// reads lie to a straight line depends on how busy the machine is; that is
// measured by the audio benchmark's BM_MusicClockSmoothness.
TEST(MusicClockDeviceTest, ReadingEveryMillisecondNeverGoesBackAndKeepsPlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::World world;
  auto& mixer = world.Service<engine::AudioMixer>();
  if (!mixer.OpenDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
  engine::AudioSource* source = audio_clock::NewTenSecondSource();
  const audio_clock::ClockRun run = audio_clock::ReadClock(world, *source, 2.0, 2000);
  EXPECT_TRUE(run.monotonic);
  EXPECT_TRUE(run.stillPlaying);
  EXPECT_GE(run.reads, 2000u);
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
  engine::AudioSource* source = audio_clock::NewTenSecondSource();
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
