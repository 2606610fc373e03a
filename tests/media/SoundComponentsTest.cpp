// Components that play sounds without code: on enable, on disable, on a
// trigger, and on button clicks.
#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "media/AudioManager2.h"
#include "media/ButtonController.h"
#include "media/ButtonSound.h"
#include "media/PlayOnEnable.h"
#include "media/PlaySoundOnDisable.h"
#include "media/PlaySoundOnEnable.h"
#include "media/PlaySoundTrigger.h"
#include "save/SettingController.h"

namespace {

// Names come in the order the shots were played, and the record grows for as long as the engine
// lives. Later checks in a test therefore repeat the earlier names.
std::vector<std::string> OneShotNames(engine::testing::HeadlessEngine& app) {
  std::vector<std::string> names;
  for (const auto& shot : app.oneShots()) names.push_back(shot.clipName);
  return names;
}

// An inactive object with a PlaySoundOnEnable of `clips`.
PlaySoundOnEnable* OnEnable(std::vector<std::shared_ptr<engine::AudioClip>> clips, float delay = 0) {
  auto* object = engine::GameObject::New("Sounds");
  // The object goes inactive before the component is added, so that nothing plays until the caller
  // activates it. By then the clips and the delay are in place; on an active object the enable
  // step could run with an empty list.
  object->SetActive(false);
  auto* play = object->AddComponent<PlaySoundOnEnable>();
  play->listAudioClip = std::move(clips);
  play->timeDelay = delay;
  return play;
}

TEST(PlaySoundOnEnable, LongClipsStartAsMusicAndShortOnesPlayAsEffects) {
  engine::testing::HeadlessEngine app;
  AudioManager2* audio = AudioManager2::Instance();
  auto song = mediatest::Tone("song", 12);
  auto shortClip = mediatest::Tone("short", 1);
  auto tenSeconds = mediatest::Tone("ten", 10);
  // The null entry sits between clips on purpose: it must be skipped without ending the list. Of
  // the others, only the 12 s clip counts as long, since the limit itself still belongs to the
  // effects.
  PlaySoundOnEnable* play = OnEnable({song, nullptr, shortClip, tenSeconds});
  play->gameObject()->SetActive(true);
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"short", "ten"})) << "exactly 10 s is an effect";
  // The effects are checked right after activation, the music only after some frames have run.
  app.RunFor(0.1);
  EXPECT_EQ(audio->GetBgmClip(), song) << "the long clip through PlayBGMusic";
}

TEST(PlaySoundOnEnable, ADelayCountsGameTimeAndWaitsWhilePaused) {
  engine::testing::HeadlessEngine app;
  PlaySoundOnEnable* play = OnEnable({mediatest::Tone("late", 1)}, 0.5f);
  play->gameObject()->SetActive(true);
  // 0.45 s stops just short of the 0.5 s delay, and the 0.1 s below goes just past it.
  app.RunFor(0.45);
  EXPECT_TRUE(app.oneShots().empty());
  app.RunFor(0.1);
  EXPECT_EQ(app.oneShots().size(), 1u);

  // Enabling again must start a second full wait. The time scale drops to 0 before the object is
  // activated, so the whole 2 s run passes without any game time counting towards the delay.
  play->gameObject()->SetActive(false);
  engine::Time::set_timeScale(0);
  play->gameObject()->SetActive(true);
  app.RunFor(2);
  EXPECT_EQ(app.oneShots().size(), 1u) << "paused game time: still waiting";
  engine::Time::set_timeScale(1);
  // 0.6 s of running game time covers the 0.5 s delay, all of which was still left after the
  // pause.
  app.RunFor(0.6);
  EXPECT_EQ(app.oneShots().size(), 2u);
}

TEST(PlaySoundComponents, TriggerAndDisablePlayTheirListsAsEffects) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::New("Trigger");
  auto* trigger = object->AddComponent<PlaySoundTrigger>();
  // As with the enable component, a null clip between two others is passed over and the rest still
  // play.
  trigger->listAudioClip = {mediatest::Tone("a", 0.5), nullptr, mediatest::Tone("b", 0.5)};
  auto* onDisable = object->AddComponent<PlaySoundOnDisable>();
  onDisable->listAudioClip = {mediatest::Tone("c", 0.5)};
  trigger->Trigger();
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"a", "b"}));
  // Only "c" may join the list here: disabling the object plays the disable component's clip and
  // must not fire the trigger's list a second time.
  object->SetActive(false);
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PlayOnEnable, PlaysItsParticlesAndItsNamedEffect) {
  engine::testing::HeadlessEngine app;
  auto* silent = engine::GameObject::New("Sparkles");
  silent->SetActive(false);
  auto* particles = silent->AddComponent<engine::ParticleSystem>();
  // With playOnAwake off, particles that play after activation can only have been started by
  // PlayOnEnable.
  particles->playOnAwake = false;
  silent->AddComponent<PlayOnEnable>();
  silent->SetActive(true);
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_TRUE(app.oneShots().empty()) << "an empty name plays no sound";

  auto* loud = engine::GameObject::New("Confirm");
  loud->SetActive(false);
  // This object has no particle system, so the sound must play without one. The name is set while
  // the object is inactive because activation is what plays it.
  loud->AddComponent<PlayOnEnable>()->soundFx = "confirmMenu";
  loud->SetActive(true);
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
}

TEST(ButtonSounds, EachClickPlaysTheButtonsEffect) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::NewUI("Ok");
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<ButtonSound>()->buttonType = ButtonSoundType::se_bt_ok;
  // A frame runs first so that the component's start-up is over before the clicks come.
  app.RunFrame();
  // The three clicks fall within one frame, and each must still give its own shot: none is merged
  // or dropped.
  for (int i = 0; i < 3; ++i) button->onClick.Invoke();
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>(3, "se_bt_ok")));
}

TEST(ButtonSounds, AClickerPlaysClickTextAndPulsesOnlyWithVibrationOn) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::NewUI("Play");
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<ButtonController>();
  app.RunFrame();
  // The haptic calls are kept in static state, so the list is emptied to make the count below
  // start from this click.
  engine::Haptics::ClearCalls();
  button->onClick.Invoke();  // "isVibration" absent: on
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"clickText"}));
  ASSERT_EQ(engine::Haptics::calls().size(), 1u);
  EXPECT_EQ(engine::Haptics::calls()[0], (engine::HapticCall{engine::HapticCall::Kind::Vibrate, 20, 0.6f}));

  // The setting changes between two clicks with no frame in between, and must hold for the very
  // next one. The click sound does not depend on it, so the shots rise to two while the pulses
  // stay at one.
  engine::PreferenceStore::Default().SetInt("isVibration", 0);
  button->onClick.Invoke();
  EXPECT_EQ(OneShotNames(app).size(), 2u);
  EXPECT_EQ(engine::Haptics::calls().size(), 1u) << "no pulse with vibration off";
}

}  // namespace
