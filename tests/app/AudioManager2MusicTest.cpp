// The music channel the play state's stage preload plays through.
#include <gtest/gtest.h>

#include "engine/routine/RoutineScheduler.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/AudioManager2.h"

namespace {

// Checks how the audio manager's music channel starts a clip, leaves a playing one alone, and
// fades to another clip or to none. The tests read the source's clip, volume, loop flag and
// position as time runs, and use the number of running routines to tell whether a fade was
// started. The clips last four seconds, longer than any test plays one.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return engine::AudioClip::Create(name, 44100 * 4, 1, 44100);
}

}  // namespace

TEST(AudioManager2Music, TheManagerAlwaysHasItsMusicChannel) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  ASSERT_TRUE(audio->bgmSource);
  EXPECT_EQ(audio->bgmSource->gameObject(), audio->gameObject());
  EXPECT_EQ(audio->GetBgmClip(), nullptr);
}

TEST(AudioManager2Music, ADirectStartPlaysAtTheMusicLevelAndTheSameClipIsLeftAlone) {
  engine::testing::HeadlessEngine app;
  engine::PreferenceStore::Default().SetFloat("MUSIC_VOLUME_KEY", 0.4f);
  // The switch is stored as a number, and 0 turns looping off.
  engine::PreferenceStore::Default().SetFloat("BGM_ISLOOP_KEY", 0.0f);
  AudioManager2* audio = AudioManager2::Instance();
  const auto menu = Clip("menu");
  audio->PlayBGMusic(menu, /*fade=*/false);
  EXPECT_EQ(audio->GetBgmClip(), menu);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.4f);
  EXPECT_FALSE(audio->bgmSource->loop());

  // Half a second of play moves the position away from the start, so a restart would be seen
  // below.
  app.RunFor(0.5);
  const float position = audio->bgmSource->time();
  const size_t routines = app.world().routines().runningCount();
  // A fade is asked for here, yet no routine may be added: the check for the same clip has to come
  // before the fade begins.
  audio->PlayBGMusic(menu, true);
  EXPECT_EQ(app.world().routines().runningCount(), routines) << "no fade for the clip already playing";
  EXPECT_FLOAT_EQ(audio->bgmSource->time(), position) << "not restarted";

  audio->StopBGM();
  EXPECT_FALSE(audio->bgmSource->isPlaying());
}

TEST(AudioManager2Music, AFadedChangeDropsTheOldMusicThenRaisesTheNew) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  const auto menu = Clip("menu");
  const auto stage = Clip("stage");
  audio->PlayBGMusic(menu, true);
  EXPECT_EQ(audio->GetBgmClip(), menu) << "nothing to fade out: the clip goes on at once";
  app.RunFor(0.5);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), audio->musicVolume());
  EXPECT_TRUE(audio->bgmSource->loop()) << "the loop switch reads on when never stored";

  audio->PlayBGMusic(stage, true);
  EXPECT_EQ(audio->GetBgmClip(), menu) << "the old music fades first";
  EXPECT_LE(audio->bgmSource->volume(), audio->musicVolume() + 1e-6f) << "the fall starts from the music level";
  // By 0.35 seconds the fall is over and the clip swapped; the rise is checked only after 0.4
  // seconds more.
  app.RunFor(0.35);
  EXPECT_EQ(audio->GetBgmClip(), stage);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  app.RunFor(0.4);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), audio->musicVolume());

  // A null clip is a request for silence: the old music still fades, then the channel is emptied
  // and stopped.
  audio->PlayBGMusic(nullptr, true);
  app.RunFor(0.4);
  EXPECT_EQ(audio->GetBgmClip(), nullptr);
  EXPECT_FALSE(audio->bgmSource->isPlaying());
}
