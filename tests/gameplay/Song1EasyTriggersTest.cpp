// "song1" on easy in the real game scene, flashing lights off: its 5 s
// trigger pulses two of its first four props, and its beat ticks bounce
// every prop on every beat while the flashing one sets nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "EasyGameScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "gameplay/AnimationTick.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageTriggerContent.h"
#include "gameplay/TimeMusicTrigger.h"
#include "save/SettingController.h"
#include "util/RandomUtil.h"

namespace {

TEST(Song1EasyTriggers, TheFiveSecondTriggerPulsesTwoPropsAndTheBeatTicksBounceWithoutFlashing) {
  engine::testing::HeadlessEngine app(1.0 / 60);
  SettingController::set_isFlashLightEnable(false);
  RandomUtil::Seed(11);
  GameController* game = gameplay_test::LoadEasySong1(app);
  ASSERT_NE(game, nullptr);
  engine::Transform* stage = game->mapData->transform();
  // The stage's props play their triggers at once, which clears them; a
  // controller that only holds the parameters keeps each trigger that came.
  const auto probe = engine::AnimatorController::FromString(
      R"({"name": "Probe", "parameters": [{"name": "Pulse", "type": "trigger"},
          {"name": "Bounce", "type": "trigger"}, {"name": "flashBeat", "type": "trigger"}],
          "states": [{"name": "Rest"}]})");
  ASSERT_NE(probe, nullptr);
  for (int i = 0; i < StageTriggerContent::kPropCount; ++i)
    stage->Find("Props/Prop" + std::to_string(i))->gameObject()->GetComponent<engine::Animator>()
        ->set_runtimeAnimatorController(probe);
  auto* pulse = stage->Find("Triggers/PulseAt5")->gameObject()->GetComponent<TimeMusicTrigger>();
  ASSERT_NE(pulse, nullptr);
  bool early = false;
  for (int i = 0; i < 60 * 30 && game->musicController->GetCurrentTimePlay() <= 5.05f; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real time for the audio decode
    app.RunFrame();
    early = early || (pulse->isTriggered && game->musicController->GetCurrentTimePlay() <= 5);
  }
  ASSERT_GT(game->musicController->GetCurrentTimePlay(), 5.05f);
  EXPECT_TRUE(pulse->isTriggered);
  EXPECT_FALSE(early);

  auto prop = [&](int i) {
    return stage->Find("Props/Prop" + std::to_string(i))->gameObject()->GetComponent<engine::Animator>();
  };
  int pulsed = 0;
  for (int i = 0; i < StageTriggerContent::kPropCount; ++i) {
    if (prop(i)->GetBool("Pulse")) {
      ++pulsed;
      EXPECT_LT(i, StageTriggerContent::kPulsedProps);
    }
    EXPECT_TRUE(prop(i)->GetBool("Bounce")) << i;
    EXPECT_FALSE(prop(i)->GetBool("flashBeat")) << i;
  }
  EXPECT_EQ(pulsed, StageTriggerContent::kPulsesAt5);

  auto* bounce = stage->Find("Triggers/BounceTick")->gameObject()->GetComponent<AnimationTick>();
  auto* flash = stage->Find("Triggers/FlashBeatTick")->gameObject()->GetComponent<AnimationTick>();
  EXPECT_GE(bounce->tickCount, 5);  // at least one beat a second over 5 s of music
  EXPECT_EQ(flash->tickCount, bounce->tickCount);
}

}  // namespace
