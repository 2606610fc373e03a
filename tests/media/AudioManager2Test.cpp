// The sound manager of menus and effects: effects at the stored levels from
// a pool of sources, music changes, loop ranges, switches and muting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MediaTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/AudioManager2.h"

namespace {

using engine::PreferenceStore;

// The energy the mixer puts out over `seconds`, frame by frame.
double RmsOver(engine::testing::HeadlessEngine& app, double seconds) {
  // Adds up the energy block by block, reading after each frame just the samples that frame mixed.
  // A single read at the end could cover no more than the 8192 samples RecentOutput allows.
  double sum = 0;
  long long count = 0;
  int64_t seen = mediatest::Mixer().mixedFrames();
  // Rounds up to whole frames at 60 a second, so 0.3 s runs 18 frames.
  int frames = int(std::ceil(seconds * 60));
  for (int i = 0; i < frames; ++i) {
    app.RunFrame();
    int64_t now = mediatest::Mixer().mixedFrames();
    auto block = mediatest::RecentOutput(int(now - seen));
    // Moving the mark on keeps blocks from overlapping, so no sample is counted twice.
    seen = now;
    for (float s : block) sum += double(s) * s;
    count += static_cast<long long>(block.size());
  }
  // If nothing was mixed the result is 0 rather than a division by zero, so a check for sound
  // fails cleanly.
  return count ? std::sqrt(sum / double(count)) : 0.0;
}

TEST(AudioManager2Effects, ANamedEffectSoundsAtTheStoredEffectLevel) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  app.RunFrames(2);
  // The output has to be exactly zero first, so that the energy measured later can come from
  // nothing but the effect.
  auto before = mediatest::RecentOutput(8192);
  EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float s) { return s == 0.0f; }));

  // A volume of -1 asks for the stored effect level; zero or more is taken as given, as the next
  // test shows.
  audio->PlaySFX("confirmMenu", "", -1);
  ASSERT_EQ(app.oneShots().size(), 1u);
  EXPECT_EQ(app.oneShots().back().clipName, "confirmMenu");
  EXPECT_FLOAT_EQ(app.oneShots().back().volume, 0.5f) << "first run: the default effect level";
  // The fallback of -1 can't be mistaken for a level, so reading 0.5 proves that the key was
  // written.
  EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("SFX_VOLUME_KEY", -1), 0.5f) << "stored when created";
  EXPECT_GT(RmsOver(app, 0.3), 1e-3);
}

TEST(AudioManager2Effects, SwitchedOffEffectsAreSilentButAnExplicitVolumeStillSounds) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  audio->EffectOn(false);
  audio->PlaySFX("confirmMenu", "", -1);
  // Compared with exact zero: the effect must add nothing to the mix, not merely be quiet.
  EXPECT_EQ(RmsOver(app, 0.3), 0.0);

  // An explicit 0.1 bypasses the switched-off level. The energy bound below is lower than in the
  // first test because this effect plays at a fifth of the default 0.5.
  audio->PlaySFX("missnote1", "", 0.1f);
  EXPECT_FLOAT_EQ(app.oneShots().back().volume, 0.1f);
  EXPECT_GT(RmsOver(app, 0.3), 1e-4);
}

TEST(AudioManager2Effects, AMissingClipLogsNotFoundAndTakesNoSource) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  // Three ways to a missing clip: an unknown effect name, a null clip and an unknown voice name.
  // Each logs once, and the count is taken before the music call, whose message also contains "Not
  // found".
  audio->PlaySFX("noSuchEffect", "", -1);
  audio->PlaySFX(std::shared_ptr<engine::AudioClip>());
  audio->PlayVoiceClip("noSuchVoice");
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "Not found"), 3);
  EXPECT_TRUE(audio->audioSourcesSFX.empty());
  EXPECT_TRUE(audio->audioSourcesVoices.empty());
  audio->PlayBGMusic(std::string("noSuchMusic"));
  EXPECT_TRUE(app.logs().Contains("Not found BGMusic: noSuchMusic"));
}

TEST(AudioManager2Effects, AFullPoolReusesItsFirstSource) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  // Five seconds keeps every source busy through the loop, which runs no frames.
  auto longClip = mediatest::Tone("long", 5);
  std::vector<engine::AudioSource*> used;
  for (int i = 0; i < 8; ++i) {
    engine::AudioSource* source = audio->GetAudioSourceSFX();
    // The clip must start before the next request: a source that isn't sounding would be handed
    // out again and the pool would not grow.
    source->PlayOneShot(longClip);
    used.push_back(source);
  }
  ASSERT_EQ(audio->audioSourcesSFX.size(), 6u) << "the pool stops at its limit";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(used[size_t(i)], audio->audioSourcesSFX[size_t(i)].get()) << i;
  EXPECT_EQ(used[6], audio->audioSourcesSFX[0].get()) << "the seventh effect takes source 0";
  EXPECT_EQ(used[7], audio->audioSourcesSFX[0].get()) << "and so does the eighth";
  EXPECT_TRUE(used[6]->isSounding());

  // 5.5 s outlasts the 5 s clips, so the sources have finished by now.
  app.RunFor(5.5);
  EXPECT_EQ(audio->GetAudioSourceSFX(), audio->audioSourcesSFX[0].get()) << "a finished source is free again";
  audio->SetAudioSourceSFXMax(0);
  EXPECT_EQ(audio->sfxSourceMax, 1) << "a limit below 1 is taken as 1";
}

TEST(AudioManager2Music, TheSameClipChangesNothingAndAnotherFadesWithoutAJump) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  const float level = audio->musicVolume();
  auto menu = mediatest::Tone("menu", 20);
  auto stage = mediatest::Tone("stage", 20, 330);
  audio->PlayBGMusic(menu, false);
  app.RunFor(0.5);
  const float position = audio->bgmSource->time();
  // Asking for the clip that is already on must neither restart it nor begin a fade, even with the
  // fade flag set.
  audio->PlayBGMusic(menu, true);
  EXPECT_FLOAT_EQ(audio->bgmSource->time(), position);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), level);

  audio->PlayBGMusic(stage, true);
  // Entry 0 is taken before any frame runs, so a drop in volume inside the call itself would show.
  std::vector<float> levels{audio->bgmSource->volume()};
  std::vector<bool> onStage{audio->GetBgmClip() == stage};
  // 48 frames are 0.8 s, enough for 0.3 s down and 0.3 s up with some to spare.
  for (int i = 0; i < 48; ++i) {
    app.RunFrame();
    levels.push_back(audio->bgmSource->volume());
    onStage.push_back(audio->GetBgmClip() == stage);
  }
  EXPECT_FLOAT_EQ(levels.front(), level) << "the fall starts from the music level";
  // The largest change a frame may make when the whole level is crossed in 0.3 s. A level of 0.3
  // gives 0.3 / 0.3 / 60, about 0.0167, plus a little for rounding.
  const float step = level / 0.3f / 60.0f + 1e-4f;
  // The index of the first frame on the new clip. It equals the size if the clip never changed,
  // which the assertion must rule out before levels[change] is read.
  size_t change = size_t(std::find(onStage.begin(), onStage.end(), true) - onStage.begin());
  ASSERT_LT(change, onStage.size());
  EXPECT_LE(change, 19u) << "the old music is down within 0.3 s";
  // The clips may swap only when the volume is within one step of zero, or the cut would be heard.
  EXPECT_LE(levels[change], step);
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_LE(std::fabs(levels[i] - levels[i - 1]), step) << "frame " << i;
    // The frame of the swap may go either way; there just the step size is checked.
    if (i < change) {
      EXPECT_LE(levels[i], levels[i - 1]) << "falling, frame " << i;
    } else if (i > change) {
      EXPECT_GE(levels[i], levels[i - 1]) << "rising, frame " << i;
    }
  }
  EXPECT_FLOAT_EQ(levels.back(), level) << "up again within 0.3 s";
}

TEST(AudioManager2Music, LoopRangesAreCheckedAndTheLoopSwitchReadsOnUntilStored) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  EXPECT_TRUE(audio->bgmISLOOP());
  audio->PlayBGMusic(mediatest::Tone("menu", 20), false);
  // Equal ends make an empty range, which is refused like a reversed one.
  audio->SetBGMLoop(true, 5, 5);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Loop end time must be bigger than loop start time"), 1);
  audio->SetBGMLoop(true, -1, 5);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Loop time must be bigger than 0"), 1);

  audio->SetBGMLoop(true, 1, 2);
  // No frame has run yet: setting a range moves the music to its start at once.
  EXPECT_NEAR(audio->bgmSource->time(), 1.0, 1e-3);
  // From 1 s, 1.5 s of play would reach 2.5 s without the loop; with it the position is about 1.5
  // s.
  app.RunFor(1.5);
  EXPECT_LT(audio->bgmSource->time(), 2.0f) << "back to the range start after the range";
  EXPECT_TRUE(audio->bgmSource->isPlaying());

  audio->SetBGMLoop(false);
  EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("BGM_ISLOOP_KEY", -1), 0.0f);
  EXPECT_FALSE(audio->bgmSource->loop());
}

// A looping range goes round and round; each round ends the channel on the
// audio clock at the range's end, so music paused during a round (which the
// next round then no longer tracks) still stops there once resumed.
TEST(AudioManager2Music, ALoopRangeEndsOnTheAudioClockAtItsEnd) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  audio->PlayBGMusic(mediatest::Tone("menu", 20), false);
  audio->SetBGMLoop(true, 1, 2);
  // Three full rounds and half of a fourth, which leaves the position near 1.5 s.
  app.RunFor(3.5);
  ASSERT_TRUE(audio->bgmSource->isPlaying()) << "the end a round scheduled does not cut the next";
  EXPECT_GE(audio->bgmSource->time(), 1.0f);
  EXPECT_LE(audio->bgmSource->time(), 2.0f);
  EXPECT_GT(RmsOver(app, 0.1), 1e-3);

  audio->PauseBGM();
  const float pausedAt = audio->bgmSource->time();
  // The pause must fall clearly before the range's end, so that something is left to play after
  // resuming.
  ASSERT_LT(pausedAt, 1.9f);
  app.RunFor(0.6);  // the round is over: it found the channel paused and resumed it
  ASSERT_TRUE(audio->bgmSource->isPlaying());
  // Paused near 1.6 s, the music has 0.4 s left. It resumed during the run above, so another 0.4 s
  // surely takes it past 2 s.
  app.RunFor(2.0 - pausedAt);
  EXPECT_FALSE(audio->bgmSource->isPlaying()) << "ended at the range's end, not the clip's";
  EXPECT_EQ(RmsOver(app, 0.2), 0.0);
}

TEST(AudioManager2Levels, SwitchesStoreTheDefaultsAndMuteComesBack) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  audio->ChangeBGMusicVolume(0.8f);
  // Switching on stores the default level and doesn't bring back the 0.8 set before.
  audio->MusicOn(true);
  EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("MUSIC_VOLUME_KEY", -1), 0.3f);
  audio->ChangeSFXVolume(0.9f);
  audio->EffectOn(true);
  EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("SFX_VOLUME_KEY", -1), 0.5f);
  audio->MusicOn(false);
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);

  // Three levels that differ from each other and from the defaults, so a mix-up or a reset would
  // show after unmuting.
  audio->ChangeBGMusicVolume(0.7f);
  audio->ChangeSFXVolume(0.6f);
  audio->ChangeVoiceVolume(0.4f);
  audio->Mute(true);
  EXPECT_TRUE(audio->IsMute());
  // Keeping the levels again here would save the muted ones, and unmuting would then restore
  // silence.
  audio->Mute(true);  // a second mute keeps the first levels
  audio->Mute(false);
  EXPECT_FALSE(audio->IsMute());
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.6f);
  EXPECT_FLOAT_EQ(audio->voiceVolume(), 0.4f);
  // The playing source has to follow too, not just the stored level.
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.7f);

  audio->Mute(false);  // nothing kept: the defaults
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->sfxVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->voiceVolume(), 0.5f);
}

}  // namespace
