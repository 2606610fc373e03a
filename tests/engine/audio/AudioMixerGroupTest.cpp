// Mixer groups: exposed volume parameters in dB, chained to the master.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/testing/LogCapture.h"

using engine::AudioClip;
using engine::AudioMixer;
using namespace audio_test;

namespace {

// Fixture with three groups under the master and UI nested in SFX. Sources play a constant 0.5, so
// a level read from the output is simply 0.5 times the gain of the chain, whatever the playback
// position.
class AudioMixerGroupTest : public AudioWorld {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer().AddGroup("Music", "Music Volume"));
    ASSERT_TRUE(mixer().AddGroup("SFX", "SFX Volume"));
    ASSERT_TRUE(mixer().AddGroup("Voice", "Voice Volume"));
    ASSERT_TRUE(mixer().AddGroup("UI", "UI Volume", "SFX"));
    // Two seconds of mono at 48 kHz, the rate the mixer runs at.
    clip_ = AudioClip::Create("dc", 48000 * 2, 1, 48000, std::vector<float>(48000 * 2, 0.5f));
  }
  // The level a looping source put out at the end of the last frame.
  float Level(const engine::AudioSource& source) { return Output(source, 1).back(); }
  // Looping keeps the level steady however many frames a test runs. An empty group name routes the
  // source straight to the master.
  engine::AudioSource* Playing(const std::string& name, const std::string& group) {
    auto* source = NewSource(name, clip_, group);
    source->set_loop(true);
    source->Play();
    return source;
  }

  std::shared_ptr<AudioClip> clip_;
};

}  // namespace

TEST_F(AudioMixerGroupTest, MusicVolumeAtMinus80SilencesMusicOnly) {
  auto* music = Playing("music", "Music");
  auto* hit = Playing("hit", "SFX");
  auto* plain = Playing("plain", "");
  Run(2);
  EXPECT_FLOAT_EQ(Level(*music), 0.5f);

  ASSERT_TRUE(mixer().SetFloat("Music Volume", -80.0f));
  Run(2);
  // 800 samples are the whole last frame at 48 kHz, so no tail of the volume ramp may remain in
  // it. The zero is exact: plain dB conversion would give -80 dB a gain of 0.0001, but the floor
  // counts as silence.
  auto musicOut = Output(*music, 800);
  EXPECT_EQ(*std::max_element(musicOut.begin(), musicOut.end()), 0.0f);
  EXPECT_FLOAT_EQ(Level(*hit), 0.5f);
  EXPECT_FLOAT_EQ(Level(*plain), 0.5f);
  EXPECT_FLOAT_EQ(MixOutput(1).back(), 1.0f);  // SFX and master-only: 0.5 + 0.5

  ASSERT_TRUE(mixer().SetFloat("Music Volume", 0.0f));
  Run(2);
  EXPECT_FLOAT_EQ(Level(*music), 0.5f);
}

TEST_F(AudioMixerGroupTest, DecibelsMapToGainAndChainThroughParents) {
  auto* ui = Playing("click", "UI");
  struct Case {
    float sfxDb, uiDb, gain;
  };
  // Gain is 10^(dB/20), and dB add up along the chain: -6.0206 on both SFX and UI gives 0.5 * 0.5
  // = 0.25. Positive values amplify, and a silent parent silences its child.
  for (const Case& c : {Case{0, 0, 1.0f}, Case{-6.0206f, 0, 0.5f}, Case{-6.0206f, -6.0206f, 0.25f},
                        Case{0, -20, 0.1f}, Case{6.0206f, 0, 2.0f}, Case{0, -80, 0.0f}, Case{-200, 0, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "SFX " << c.sfxDb << " dB, UI " << c.uiDb << " dB");
    mixer().SetFloat("SFX Volume", c.sfxDb);
    mixer().SetFloat("UI Volume", c.uiDb);
    // The second frame gives the level after the ramp from the previous case has ended.
    Run(2);
    EXPECT_NEAR(Level(*ui), 0.5f * c.gain, 1e-4f);
  }
  float db = 0;
  // The last case left SFX at -200 dB, and what reads back is the stored, limited value.
  ASSERT_TRUE(mixer().GetFloat("SFX Volume", &db));
  EXPECT_FLOAT_EQ(db, -80.0f);  // clamped to the silent floor
}

TEST_F(AudioMixerGroupTest, MasterVolumeScalesEveryGroup) {
  auto* music = Playing("music", "Music");
  auto* voice = Playing("voice", "Voice");
  // The master has a parameter of its own, set like that of a group. A source's own output already
  // includes the master gain: 0.5 * 0.5 = 0.25.
  mixer().SetFloat(std::string(AudioMixer::kMasterParameter), -6.0206f);
  Run(2);
  EXPECT_NEAR(Level(*music), 0.25f, 1e-4f);
  EXPECT_NEAR(Level(*voice), 0.25f, 1e-4f);
}

TEST_F(AudioMixerGroupTest, ChangingASourcesGroupWhilePlayingTakesEffect) {
  auto* source = Playing("mover", "SFX");
  // Music is silenced while the source is still in SFX, so only the later move can change its
  // level.
  mixer().SetFloat("Music Volume", -80.0f);
  Run(2);
  EXPECT_FLOAT_EQ(Level(*source), 0.5f);
  source->set_outputAudioMixerGroup("Music");
  Run(2);
  EXPECT_FLOAT_EQ(Level(*source), 0.0f);
}

TEST_F(AudioMixerGroupTest, UnknownNamesAreRefusedOrFallBackToTheMaster) {
  engine::testing::LogCapture logs;
  EXPECT_FALSE(mixer().SetFloat("Nope Volume", 0));
  // An arbitrary value that must survive, since a refused GetFloat leaves the output argument
  // untouched.
  float db = 123;
  EXPECT_FALSE(mixer().GetFloat("Nope Volume", &db));
  EXPECT_FLOAT_EQ(db, 123);
  EXPECT_FALSE(mixer().AddGroup("Music", "Other Volume"));   // name taken
  EXPECT_FALSE(mixer().AddGroup("Other", "Music Volume"));   // parameter taken
  // A parent has to exist before a child names it.
  EXPECT_FALSE(mixer().AddGroup("Orphan", "Orphan Volume", "Missing"));

  // The source still plays at full level, and Music at -80 dB does not reach it, so it hangs on
  // the master alone.
  auto* lost = Playing("lost", "Missing");
  mixer().SetFloat("Music Volume", -80.0f);
  Run(2);
  EXPECT_FLOAT_EQ(Level(*lost), 0.5f);
  // At least one warning, so the test does not settle whether it repeats.
  EXPECT_GE(logs.Count(engine::LogLevel::Warning, "no mixer group"), 1);
}
