// AudioSource through the headless sink: sound is produced, the clock follows
// the virtual clock exactly, seeks and pitch behave, one-shots are recorded.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/testing/LogCapture.h"

using engine::AudioClip;
using engine::AudioSource;
using namespace audio_test;

namespace {

// One frame at 60 Hz, in which the mixer produces 48000 / 60 = 800 output samples. Many expected
// positions below are counted in these 800s.
constexpr double kFrame = 1.0 / 60;
// The tolerance for clock checks: one output sample, about 21 microseconds.
constexpr double kOneSample = 1.0 / 48000;

class AudioSourceTest : public AudioWorld {};

}  // namespace

TEST_F(AudioSourceTest, PlayingProducesSoundAndTimeFollowsTheVirtualClock) {
  // Three seconds, so the 90 frames below (1.5 s) never reach the end. The 44.1 kHz rate makes the
  // mixer resample.
  auto clip = AudioClip::LoadFromMemory(WavBytes(Sine(44100 * 3, 1, 44100, 440), 1, 44100), "a440");
  ASSERT_TRUE(clip);
  auto* source = NewSource("player", clip);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_LT(Rms(MixOutput(1024)), 1e-6f);

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Play alone does not move the clock; only mixed frames do.
  EXPECT_EQ(source->time(), 0.0f);
  for (int frame = 1; frame <= 90; ++frame) {
    world_.RunFrame(kFrame);
    // Each frame is compared with the absolute time, so a small error per frame cannot build up
    // unnoticed.
    ASSERT_NEAR(source->timeAsDouble(), frame * kFrame, kOneSample) << "frame " << frame;
  }
  // A 0.5 amplitude sine, resampled from 44.1 kHz, on both output channels.
  for (int channel : {0, 1}) {
    // The RMS of a sine is its amplitude over the square root of 2, here about 0.354. The mono
    // clip must reach both channels at that level.
    EXPECT_NEAR(Rms(MixOutput(4096, channel)), 0.5f / std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(Rms(Output(*source, 4096, channel)), 0.5f / std::sqrt(2.0f), 0.01f);
  }
  // timeSamples counts in the clip's own rate: 1.5 s is 66150 here, not the 72000 samples the
  // mixer put out.
  EXPECT_NEAR(source->timeSamples(), 1.5 * 44100, 1);
  EXPECT_EQ(mixer().mixedFrames(), 90 * 800);
}

TEST_F(AudioSourceTest, SettingTimeWhilePlayingContinuesFromThere) {
  // At 48 kHz and pitch 1 the mixer reads whole samples, so the ramp's
  // values are the positions read.
  constexpr float kStep = 1.0f / 262144;
  // The step is a power of two, so every ramp value is an exact float, and the four seconds peak
  // at about 0.73, below full scale.
  auto clip = AudioClip::Create("ramp", 48000 * 4, 1, 48000, Ramp(48000 * 4, kStep));
  auto* source = NewSource("ramp", clip);
  source->Play();
  Run(30);
  source->set_time(2.5f);
  EXPECT_DOUBLE_EQ(source->timeAsDouble(), 2.5);  // at once, before any mixing
  EXPECT_EQ(source->timeSamples(), 120000);
  world_.RunFrame(kFrame);
  EXPECT_NEAR(source->timeAsDouble(), 2.5 + kFrame, kOneSample);
  // The 800 samples are exactly the frame after the seek: they start at 2.5 * 48000 = 120000 and
  // end at 120799, with nothing skipped or repeated.
  auto out = Output(*source, 800);
  EXPECT_FLOAT_EQ(out.front(), 120000 * kStep);
  EXPECT_FLOAT_EQ(out.back(), 120799 * kStep);

  source->set_timeSamples(1000);
  world_.RunFrame(kFrame);
  // The position is the next sample to read: 1000 + 800 = 1800, while the last one heard is 1799.
  EXPECT_EQ(source->timeSamples(), 1800);
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 1799 * kStep);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
  auto clip = AudioClip::Create("ramp", 48000, 1, 48000, Ramp(48000, 1.0f / 65536));
  auto* source = NewSource("ramp", clip);
  source->set_time(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Play();
  world_.RunFrame(kFrame);
  // 0.25 s at 48 kHz is sample 12000, so the first output value shows that Play began there.
  EXPECT_FLOAT_EQ(Output(*source, 800).front(), 12000.0f / 65536);
  // Stop also drops the start position set earlier, so the next Play begins at sample 0.
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
  source->Play();
  world_.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(Output(*source, 800).front(), 0.0f);
}

// How long a one-second clip plays: its length over the pitch, whatever its
// frequency (the mixer resamples it to 48 kHz).
struct DurationCase {
  int clipFrequency;
  float pitch;
  double seconds;
};

class PlayDurationTest : public AudioWorld, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(PlayDurationTest, ClipPlaysForItsLengthOverThePitch) {
  const DurationCase c = GetParam();
  // As many samples as the frequency makes the clip one second long at any rate.
  auto clip = AudioClip::Create("tone", c.clipFrequency, 1, c.clipFrequency, Sine(c.clipFrequency, 1, c.clipFrequency, 300));
  auto* source = NewSource("tone", clip);
  source->set_pitch(c.pitch);
  source->Play();
  constexpr double kStep = 0.005;
  double played = 0;
  // The 5 s limit ends the loop even if the clip never stops; the longest case needs 2 s.
  while (source->isPlaying() && played < 5) {
    world_.RunFrame(kStep);
    played += kStep;
    // The step that ends the clip resets its time to 0, so the clock is compared only while it
    // still plays. Time is measured in the clip: at pitch 2, 0.1 s of playing reads 0.2.
    if (source->isPlaying()) {
      ASSERT_NEAR(source->timeAsDouble(), played * c.pitch, 1e-6);
    }
  }
  // It ends in the step that mixes its last sample.
  EXPECT_GE(played, c.seconds - 1e-9);
  // For the half-second cases the accepted range is 0.5 to 0.505 s. The 1e-9 absorbs the rounding
  // from adding up many steps.
  EXPECT_LE(played, c.seconds + kStep + 1e-9);
  EXPECT_EQ(source->time(), 0.0f);  // an ended clip reads 0, as after Stop
}

// The clip samples read per output sample are frequency * pitch / 48000: 1, 2, 0.919, 0.919 and 1
// in this order, so whole and fractional steps are both covered.
INSTANTIATE_TEST_SUITE_P(Pitches, PlayDurationTest,
                         ::testing::Values(DurationCase{48000, 1.0f, 1.0}, DurationCase{48000, 2.0f, 0.5},
                                           DurationCase{44100, 1.0f, 1.0}, DurationCase{22050, 2.0f, 0.5},
                                           DurationCase{96000, 0.5f, 2.0}));

TEST_F(AudioSourceTest, PitchTwoReadsTheClipTwiceAsFast) {
  constexpr float kStep = 1.0f / 131072;
  auto clip = AudioClip::Create("ramp", 48000, 1, 48000, Ramp(48000, kStep));
  auto* source = NewSource("ramp", clip);
  source->set_pitch(2.0f);
  source->Play();
  world_.RunFrame(kFrame);
  // Reading samples 0, 2, 4 and so on doubles the slope of the ramp. The frame uses 1600 of the
  // 48000 samples, so the end of the clip plays no part.
  auto out = Output(*source, 800);
  for (int i = 1; i < 800; ++i) ASSERT_FLOAT_EQ(out[size_t(i)] - out[size_t(i) - 1], 2 * kStep) << i;
}

TEST_F(AudioSourceTest, LoopingWrapsTimeAndKeepsPlaying) {
  auto clip = AudioClip::Create("loop", 4800, 1, 48000, Sine(4800, 1, 48000, 500));  // 0.1 s
  auto* source = NewSource("loop", clip);
  source->set_loop(true);
  source->Play();
  Run(15);  // 0.25 s: two and a half loops
  EXPECT_TRUE(source->isPlaying());
  // 0.25 s into a 0.1 s loop is two full passes plus 0.05 s; time reports the place within the
  // clip, not the total played.
  EXPECT_NEAR(source->timeAsDouble(), 0.05, kOneSample);
  EXPECT_GT(Rms(Output(*source, 2048)), 0.3f);

  // A loop region: after the first pass, only [0.02 s, 0.04 s) repeats.
  source->SetLoopRegion(960, 1920);
  // Playback stands at sample 2400, already past the region's end. Six frames mix 4800 samples,
  // enough to use up the 2400 left in the clip and be back inside the region.
  Run(6);
  EXPECT_GE(source->timeSamples(), 960);
  EXPECT_LT(source->timeSamples(), 1920);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopEndsIt) {
  auto clip = AudioClip::Create("tone", 96000, 1, 48000, Sine(96000, 1, 48000, 440));
  auto* source = NewSource("tone", clip);
  source->Play();
  Run(30);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Run(30);
  // The 30 paused frames add nothing: the clock stays at the 0.5 s reached before Pause, and the
  // six frames after UnPause bring it to 0.6.
  EXPECT_NEAR(source->timeAsDouble(), 0.5, kOneSample);
  EXPECT_LT(Rms(Output(*source, 800)), 1e-6f);
  source->UnPause();
  Run(6);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->timeAsDouble(), 0.6, kOneSample);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, VolumeMuteAndFadeScaleTheOutput) {
  auto clip = AudioClip::Create("dc", 48000 * 2, 1, 48000, std::vector<float>(48000 * 2, 0.8f));
  auto* source = NewSource("dc", clip);
  source->Play();
  world_.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 0.8f);
  // The clip is a constant 0.8, so the output shows the gain directly: 0.8 * 0.5 = 0.4.
  source->set_volume(0.5f);
  Run(2);  // the change ramps over one block, then holds
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 0.4f);
  source->set_mute(true);
  Run(2);
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 0.0f);
  source->set_mute(false);
  // The fade takes 0.1 s, which is six frames. After three the level must lie between silence and
  // 0.4; after eight the fade is over and, with the last argument true, the source has stopped.
  source->FadeTo(0.0f, 0.1f, true);
  Run(3);
  float during = Output(*source, 1).back();
  EXPECT_GT(during, 0.0f);
  EXPECT_LT(during, 0.4f);
  Run(5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreMixedRecordedAndEndedByStop) {
  auto music = AudioClip::Create("music", 48000, 1, 48000, std::vector<float>(48000, 0.25f));
  auto hit = AudioClip::Create("hit", 48000, 1, 48000, std::vector<float>(48000, 0.5f));
  auto* source = NewSource("sfx", music);
  source->set_volume(0.5f);
  source->PlayOneShot(hit, 0.8f);
  source->PlayOneShot(hit, 0.5f);
  EXPECT_FALSE(source->isPlaying());  // one-shots are not the source's clip
  world_.RunFrame(kFrame);
  // Both hits add up, scaled by the source's volume: 0.5 * 0.5 * 1.3 = 0.325. The source's own
  // clip was never started, and its 0.25 would show up here.
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 0.5f * 0.5f * (0.8f + 0.5f));

  // This is a reference to the mixer's own list, so the entries are checked before
  // ClearOneShotRecords empties it.
  const auto& shots = mixer().oneShots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clipName, "hit");
  EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.8f);
  // The record keeps the caller's scale and also the resulting volume, 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
  EXPECT_EQ(shots[0].sourceName, "sfx");
  EXPECT_FLOAT_EQ(shots[1].volumeScale, 0.5f);

  // Stop ends the one-shots too, although isPlaying was false. They last a second, so they could
  // not have run out by themselves.
  source->Stop();
  world_.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(Output(*source, 1).back(), 0.0f);
  mixer().ClearOneShotRecords();
  EXPECT_TRUE(mixer().oneShots().empty());
}

TEST_F(AudioSourceTest, ScheduledStartAndEndAreSampleExact) {
  auto clip = AudioClip::Create("dc", 48000, 1, 48000, std::vector<float>(48000, 0.5f));
  auto* source = NewSource("dc", clip);
  const double start = mixer().dspTime() + 0.01;  // 480 frames into the next 800
  source->PlayScheduled(start);
  source->SetScheduledEndTime(start + 0.005);  // 240 frames later
  world_.RunFrame(kFrame);
  auto out = Output(*source, 800);
  // The start is included and the end is not: samples 480 to 719 sound, and those on either side
  // are exactly zero.
  for (int i = 0; i < 800; ++i) ASSERT_FLOAT_EQ(out[size_t(i)], i >= 480 && i < 720 ? 0.5f : 0.0f) << i;
  world_.RunFrame(kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsWhenEnabled) {
  auto clip = AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, 440));
  auto* go = engine::GameObject::New("auto");
  // The object is inactive before the component is added, so playOnAwake cannot act before the
  // clip is set. NewSource is not used because it turns playOnAwake off.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->set_clip(clip);
  {
    // The capture covers just this block, so the single warning must come from the refused Play.
    engine::testing::LogCapture logs;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "disabled"), 1);
  }
  go->SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(source->isPlaying());
  Run(3);
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Disabling acts like Stop, not Pause: the position is lost.
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyingASourceSilencesItsVoices) {
  auto clip = AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, 440));
  auto* source = NewSource("gone", clip);
  source->set_loop(true);
  source->Play();
  source->PlayOneShot(clip);
  Run(2);
  EXPECT_GT(Rms(MixOutput(800)), 0.1f);
  // The source pointer is invalid from here on, so silence is checked in the whole mix. The loop
  // and the one-second one-shot would both still sound without the destruction.
  engine::DestroyImmediate(source->gameObject());
  Run(2);
  EXPECT_LT(Rms(MixOutput(800)), 1e-6f);
}

TEST_F(AudioSourceTest, ClipsAreSharedAndOutliveTheirHolders) {
  auto clip = AudioClip::Create("shared", 48000, 1, 48000, Sine(48000, 1, 48000, 440));
  // A weak pointer observes the clip without keeping it alive.
  std::weak_ptr<AudioClip> watch = clip;
  auto* source = NewSource("holder", clip);
  source->Play();
  clip.reset();
  Run(2);
  EXPECT_FALSE(watch.expired());  // the source and its voice still hold it
  source->set_clip(nullptr);
  // The clip must be free after one more frame at the latest, once the source and the mixer have
  // both let go of it.
  Run(1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(AudioSourceTest, CopiesTakeSettingsNotPlayback) {
  auto clip = AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, 440));
  auto* source = NewSource("original", clip, "");
  source->set_volume(0.3f);
  source->set_pitch(1.5f);
  source->set_loop(true);
  source->Play();
  Run(3);
  auto* copy = engine::Instantiate(*source);
  ASSERT_NE(copy, nullptr);
  // The copy points to the same clip object; the samples are not duplicated.
  EXPECT_EQ(copy->clip(), clip);
  EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
  EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
  EXPECT_TRUE(copy->loop());
  EXPECT_FALSE(copy->isPlaying());  // playOnAwake was off
  // Stopping the copy must not reach the voice of the source it was made from.
  copy->Stop();
  EXPECT_TRUE(source->isPlaying());
}
