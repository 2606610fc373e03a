// The sound switch on the mixer's music group, and the click pattern.
#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/AudioManager2.h"
#include "media/MusicMixerGroup.h"
#include "media/SoundManager.h"

namespace {

float MusicDecibels() {
  // A start value that none of the checks expects, so a parameter the mixer does not know makes
  // them fail instead of passing by chance.
  float db = 99;
  mediatest::Mixer().GetFloat(MusicMixerGroup::kVolumeParameter, &db);
  return db;
}

TEST(SoundManager, NoStoredSettingTurnsTheMusicOn) {
  engine::testing::HeadlessEngine app;
  SoundManager::Instance();
  app.RunFrame();
  EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
}

TEST(SoundManager, AStoredOffSilencesTheMusicGroupButNotEffects) {
  engine::testing::HeadlessEngine app;
  // Stored before the manager is first asked for, so that its start-up finds the setting.
  engine::PreferenceStore::Default().SetInt("Sound", 0);
  SoundManager::Instance();
  AudioManager2* audio = AudioManager2::Instance();
  app.RunFrame();
  EXPECT_FLOAT_EQ(MusicDecibels(), -80.0f);

  audio->PlayBGMusic(mediatest::Tone("menu", 5), false);
  app.RunFor(0.2);
  EXPECT_EQ(mediatest::Rms(mediatest::RecentOutput(4096)), 0.0) << "music goes through the switched-off group";
  // The music is still playing into the silenced group, so any level measured from here on comes
  // from the effect.
  audio->PlaySFX("confirmMenu", "", -1);
  app.RunFor(0.1);
  EXPECT_GT(mediatest::Rms(mediatest::RecentOutput(4096)), 1e-3) << "effects do not";

  // Switching on acts on the mixer at once: the level is read back without running a frame.
  SoundManager::Instance()->Sounds(true);
  EXPECT_FLOAT_EQ(MusicDecibels(), 0.0f);
}

TEST(SoundManager, EightClicksPlayOneBlipInEveryFour) {
  engine::testing::HeadlessEngine app;
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound->blip && sound->blop) << "the generated clicks";
  // The first click is a blip and three blops follow, so clicks 1 and 5 are the blips. Eight
  // clicks cover two rounds and show that the count starts over.
  for (int i = 0; i < 8; ++i) sound->BitSound();
  std::vector<std::string> played;
  for (const auto& shot : app.oneShots()) played.push_back(shot.clipName);
  EXPECT_EQ(played, (std::vector<std::string>{"blip", "blop", "blop", "blop", "blip", "blop", "blop", "blop"}));
}

}  // namespace
