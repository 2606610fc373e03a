// The lane touch effect: its colours and triggers by lane (lanes below 0
// and beyond the arrays are out of range), its direction, and the built-in
// effect as the game controller plays it from its pool.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HudParts.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "hud/TouchEffect.h"
#include "hud/TouchEffectTemplate.h"
#include "save/SettingController.h"
#include "ui/DoTrigger.h"
#include "ui/GameObjectPool.h"

namespace {

// Counts its calls, so a test can tell which lane's trigger a play fired and that it fired just
// once.
class CountingTrigger : public DoTrigger {
  ENGINE_COMPONENT(CountingTrigger)

 public:
  int fired = 0;
  void Trigger() override { ++fired; }
};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

TEST(TouchEffect, LanesOutsideAnArrayLeaveTheColourAndFireNothing) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* object = engine::GameObject::New("Effect");
  auto* splash = object->AddComponent<engine::ParticleSystem>();
  // The splash must not start by itself, since the test reads isPlaying as the result of Play.
  splash->playOnAwake = false;
  auto* effect = object->AddComponent<TouchEffect>();
  effect->particle = engine::Ref<engine::ParticleSystem>(splash);
  effect->colorLane = {kRed, kGreen};
  // Three triggers stand against two colours, so lane 2 is inside one array and outside the other:
  // each array has to be checked against its own size.
  std::vector<CountingTrigger*> triggers;
  for (int lane = 0; lane < 3; ++lane) {
    triggers.push_back(engine::GameObject::New("Trigger", object->transform())->AddComponent<CountingTrigger>());
    effect->listTrigger.emplace_back(triggers.back());
  }
  struct Case {
    int lane;
    engine::Color colour;  // after the play, which followed a lane-0 play (red)
    int firedLane;         // -1: none
  };
  // Lane 2 has no colour and keeps the red of the lane-0 play before it, but still fires trigger
  // 2. Lane 3 is past both arrays, so it fires nothing and also stays red, as do the negative
  // lanes.
  const Case cases[] = {{1, kGreen, 1}, {2, kRed, 2}, {3, kRed, -1}, {-1, kRed, -1}, {-4, kRed, -1}};
  for (const Case& c : cases) {
    // Playing lane 0 first gives the splash a known colour, so a colour left alone reads as red.
    // That play also fires trigger 0 and starts the splash, so the counts and the system are reset
    // before the play under test.
    effect->Play(0);
    for (CountingTrigger* trigger : triggers) trigger->fired = 0;
    splash->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    effect->Play(c.lane);
    EXPECT_EQ(splash->startColor, c.colour) << "lane " << c.lane;
    EXPECT_TRUE(splash->isPlaying()) << "lane " << c.lane;
    for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(triggers[lane]->fired, lane == c.firedLane ? 1 : 0) << c.lane;
  }

  // Without a particle system the trigger still fires; nothing else changes.
  effect->particle = {};
  // The component is still on the object, only the reference is gone. Stopped here, it would show
  // as playing again if the effect reached it by another way.
  splash->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  // With a particle system this turns the splash over to a y scale of -1; here the scale has to
  // stay 1.
  effect->SetEffectDirection(true);
  effect->Play(1);
  EXPECT_EQ(triggers[1]->fired, 1);
  EXPECT_FALSE(splash->isPlaying());
  EXPECT_EQ(splash->transform()->localScale().y, 1);
}

TEST(TouchEffect, TheBuiltInEffectIsADefaultSplashOfOneSecondInFourLaneColours) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* object = TouchEffectTemplate::Build("TouchEffect", nullptr);
  const auto* effect = object->GetComponent<TouchEffect>();
  EXPECT_EQ(effect->id, "default");
  EXPECT_EQ(effect->time, 1);
  ASSERT_EQ(effect->colorLane.size(), 4u);
  // Only neighbouring lanes are compared, so a colour that came back two lanes on would pass.
  for (size_t lane = 1; lane < 4; ++lane) EXPECT_NE(effect->colorLane[lane], effect->colorLane[lane - 1]);
  EXPECT_EQ(effect->particle.get(), object->GetComponent<engine::ParticleSystem>()) << "on the effect object";
}

// The controller plays the built-in effect from its pool, as for hits.
class TouchEffectPoolTest : public ::testing::Test {
 protected:
  // The template hangs under an inactive parent, so it is not active in the scene itself, while
  // its own active flag is left as built.
  void SetUp() override {
    engine::GameObject* templates = engine::GameObject::New("Templates");
    templates->SetActive(false);
    game_ = hud_test::BareGame();
    game_->touchEffectPrefab = TouchEffectTemplate::Build("TouchEffect", templates->transform());
    app_.RunFrame();
  }
  // Looked up afresh on each call, with the prefab as the key, so the tests read the lists that
  // addTouchEffect has just changed.
  std::shared_ptr<GameObjectPool> Pool() { return game_->GetTouchEffectPool(game_->touchEffectPrefab.get()); }
  // The index is not checked here: i must be below the number of effects in use.
  TouchEffect* InUse(size_t i) { return Pool()->inUseObjects[i]->GetComponent<TouchEffect>(); }

  engine::testing::HeadlessEngine app_;
  GameController* game_ = nullptr;
};

TEST_F(TouchEffectPoolTest, TwoHitsInOneFramePlayTwoInstancesInTheirLanesColours) {
  // The lane argument picks the colour. Both hits come before any frame runs, so the first
  // instance is still in use and the second hit needs another.
  game_->addTouchEffect(nullptr, {-2.4f, -3, 0}, 0, nullptr);
  game_->addTouchEffect(nullptr, {0.8f, -3, 0}, 2, nullptr);
  ASSERT_EQ(Pool()->inUseObjects.size(), 2u);
  const auto& colours = game_->touchEffectPrefab->GetComponent<TouchEffect>()->colorLane;
  EXPECT_EQ(InUse(0)->particle->startColor, colours[0]);
  EXPECT_EQ(InUse(1)->particle->startColor, colours[2]);
  EXPECT_TRUE(InUse(0)->particle->isPlaying());
  EXPECT_TRUE(InUse(1)->particle->isPlaying());
  // The systems play from the moment of the hit, but the particles are counted only after a frame
  // has run.
  app_.RunFrame();
  EXPECT_GT(InUse(0)->particle->particleCount(), 0) << "the burst went off";
}

TEST_F(TouchEffectPoolTest, AnInstanceIsBackInItsPoolAfterOneSecondStillActiveAndPlaysUprightAgain) {
  game_->addTouchEffect(nullptr, {0, 0, 0}, 1, nullptr);
  TouchEffect* shown = InUse(0);
  // Turned over on purpose before it goes back to the pool: the next hit must set the scale
  // upright again, or a reused splash would be drawn upside down.
  shown->SetEffectDirection(true);
  EXPECT_EQ(shown->particle->transform()->localScale(), (engine::Vec3{1, -1, 1}));
  // The effect's time is 1 s: at 0.9 s it is still in use, and at 0.9 + 0.15 = 1.05 s it has gone
  // back.
  app_.RunFor(0.9);
  EXPECT_EQ(Pool()->inUseObjects.size(), 1u);
  app_.RunFor(0.15);
  EXPECT_TRUE(Pool()->inUseObjects.empty());
  ASSERT_EQ(Pool()->freeObjects.size(), 1u);
  EXPECT_TRUE(shown->gameObject()->activeSelf()) << "handed back without being deactivated";

  game_->addTouchEffect(nullptr, {0, 0, 0}, 3, nullptr);
  ASSERT_EQ(InUse(0), shown) << "reused";
  EXPECT_EQ(shown->particle->transform()->localScale(), (engine::Vec3{1, 1, 1}));

  // The one effect still in use is the lane-3 hit's, as no time has passed since; a splash for
  // this hit would make it two.
  SettingController::set_IsShowNoteSplash(false);
  game_->addTouchEffect(nullptr, {0, 0, 0}, 0, nullptr);
  EXPECT_EQ(Pool()->inUseObjects.size(), 1u) << "splashes off: none";
}

}  // namespace
