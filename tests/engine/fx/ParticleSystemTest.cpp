/*
 * Drives particle systems in a headless world with chosen frame steps and checks how many
 * particles live, whether the system plays and what the renderer recorded. A test makes a system,
 * sets its public fields before the first frame runs, then lets frames pass with RunFrames or Wait
 * and reads the state back. Emit, Stop, Play and Clear act at once, so the tests that use them can
 * check the result with no frame between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FxTestSupport.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace {

using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleSystem;

// GoogleTest builds a new fixture for each test, so every test starts with its own World. The base
// is protected, which still lets the test bodies call RunFrames and Wait directly.
class Particles : public ::testing::Test, protected fx_test::Frames {
 protected:
  ParticleSystem* Make(const char* name = "fx") {
    ParticleSystem* ps = GameObject::New(name)->AddComponent<ParticleSystem>();
    return ps;
  }
};

TEST_F(Particles, BurstOfTenWithOneSecondLifetimeIsGoneAfterItsLifetime) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 0;
  // One burst at time 0 with ten particles and a single repeat, so the last value, the gap between
  // repeats, plays no part here.
  ps->bursts = {ParticleBurst{0, 10, 1, 0.01f}};
  ps->startLifetime = 1;
  ps->looping = false;
  ps->duration = 0.5f;
  RunFrames(1);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isPlaying());
  // 0.9 s is 54 frames, 55 with the one above. That is past the 0.5 s duration but short of the 1
  // s lifetime, so emission is over while all ten still live.
  Wait(0.9);
  EXPECT_EQ(ps->particleCount(), 10);
  Wait(0.2);  // 1.1 s after the burst
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());  // a finished one-shot stops by itself
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, RateEmissionCountsOverTime) {
  struct Case {
    float rate;
    double seconds;
    int expected;
  };
  // The counts need the fraction of a particle to carry over between frames: 25/s at a 0.1 s step
  // is 2.5 per frame, so dropping the half would give 40 instead of 50, and 3/s would never emit
  // at all.
  const Case cases[] = {{10, 1.0, 10}, {10, 0.5, 5}, {25, 2.0, 50}, {0, 1.0, 0}, {3, 1.0, 3}};
  for (const Case& c : cases) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = c.rate;
    // Longer than the longest case, so none die and the live count equals the number born.
    ps->startLifetime = 100;
    RunFrames(static_cast<int>(c.seconds * 10), 0.1);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.rate << "/s for " << c.seconds << " s";
    // Systems of earlier cases stay in the world while the later ones run, so each is stopped and
    // emptied first.
    ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  }
}

TEST_F(Particles, LoopingRepeatsBurstsEachCycleAndMaxParticlesCaps) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 0;
  ps->duration = 1;
  ps->bursts = {ParticleBurst{0, 4, 2, 0.5f}};  // at 0 and 0.5 of each cycle
  ps->startLifetime = 100;
  // After two bursts of 4 the next one would make 12. The cap lets 2 of its 4 in, so a burst that
  // does not fit is cut short, not dropped.
  ps->maxParticles = 10;
  RunFrames(1, 0.1);
  EXPECT_EQ(ps->particleCount(), 4);
  RunFrames(5, 0.1);  // 0.6 s
  EXPECT_EQ(ps->particleCount(), 8);
  RunFrames(5, 0.1);  // 1.1 s: the next cycle's first burst, capped
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(Particles, StopKeepsOrClearsAndPlayRestarts) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 20;
  ps->startLifetime = 10;
  RunFrames(5, 0.1);
  int alive = ps->particleCount();
  EXPECT_GT(alive, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  RunFrames(5, 0.1);
  EXPECT_EQ(ps->particleCount(), alive);  // no more born, the living go on
  ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  // Ten is exactly 20/s over 0.5 s, which shows that a restart carries nothing over from the run
  // before.
  RunFrames(5, 0.1);
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(Particles, PlayAndStopReachChildrenOnRequest) {
  ParticleSystem* parent = Make("parent");
  GameObject* childGo = GameObject::New("child", parent->transform());
  auto* child = childGo->AddComponent<ParticleSystem>();
  EXPECT_TRUE(child->isPlaying());  // played on enable
  // With no argument, Stop and Play include the children; passing false limits them to the system
  // itself.
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop(false);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(Particles, ScaledTimeAndGravityAndSimulationSpace) {
  ParticleSystem* local = Make("local");
  // This local hides the fixture's world member in the test body, but RunFrames still drives the
  // fixture's world.
  ParticleSystem* world = Make("world");
  for (ParticleSystem* ps : {local, world}) {
    ps->playOnAwake = false;
    ps->startSpeed = 0;
    ps->startLifetime = 10;
    ps->gravityModifier = 1;
  }
  world->simulationSpace = engine::ParticleSimulationSpace::World;
  local->Emit(1);
  world->Emit(1);
  engine::Time::set_timeScale(0);
  RunFrames(10);
  EXPECT_EQ(local->particles()[0].position, (engine::Vec3{}));  // frozen at time scale 0
  engine::Time::set_timeScale(1);
  RunFrames(10, 0.1);
  // One second at 9.81 falls about 4.9 units. Ten coarse steps give 4.4 or 5.4, depending on
  // whether position or velocity is updated first, and -4 admits both.
  EXPECT_LT(local->particles()[0].position.y, -4.0f);  // falling under gravity
  local->transform()->set_position({5, 0, 0});
  world->transform()->set_position({5, 0, 0});
  EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 5.0f, 1e-4f);  // follows its emitter
  EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 0.0f, 1e-4f);  // stays where it was born
}

TEST_F(Particles, DrawnAsOneRecordThroughTheCamera) {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  ParticleSystem* ps = Make("sparks");
  ps->rateOverTime = 0;
  ps->bursts = {ParticleBurst{0, 5, 1, 0.01f}};
  ps->startSpeed = 0;
  ps->startSize = 0.5f;
  ps->startColor = {1, 0, 0, 1};
  RunFrames(2);
  const auto* record = engine::Renderer::Get().lastFrame().Find("sparks");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, engine::DrawKind::Mesh);
  // Five particles share one record, so the system is drawn as a single mesh.
  EXPECT_EQ(engine::Renderer::Get().lastFrame().FindAll("sparks").size(), 1u);
  ps->Clear();
  RunFrames(1);
  // The burst at time 0 does not fire again here, and a system without particles submits no record
  // at all.
  EXPECT_EQ(engine::Renderer::Get().lastFrame().Find("sparks"), nullptr);
}

TEST_F(Particles, DeactivatingClearsAndReactivatingPlaysAgain) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 10;
  ps->startLifetime = 10;
  RunFrames(5, 0.1);
  EXPECT_GT(ps->particleCount(), 0);
  ps->gameObject()->SetActive(false);
  // No frame runs between the calls and the checks: SetActive itself clears the particles and
  // starts play again.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
}

}  // namespace

TEST_F(Particles, TwoColourModeStartsEveryParticleBetweenTheTwoColours) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 0;
  ps->startLifetime = 5;
  const engine::Color from{0.2f, 0.4f, 0.0f, 1}, to{1, 1, 1, 1};
  ps->SetStartColorBetween(from, to);
  ps->Emit(200);
  ASSERT_EQ(ps->particleCount(), 200);
  float lowest = 1, highest = 0;
  for (const engine::Particle& p : ps->particles()) {
    // Recovers the draw from the red channel. A red of 0.6 gives t = 0.5, so green must be 0.7 and
    // blue 0.5. The two reds must differ, or this divides by zero.
    const float t = (p.color.r - from.r) / (to.r - from.r);
    EXPECT_GE(t, 0);
    EXPECT_LE(t, 1);
    // One draw for all channels: each particle lies on the line between.
    EXPECT_NEAR(p.color.g, from.g + (to.g - from.g) * t, 1e-4f);
    EXPECT_NEAR(p.color.b, from.b + (to.b - from.b) * t, 1e-4f);
    EXPECT_FLOAT_EQ(p.color.a, 1);
    lowest = std::min(lowest, t);
    highest = std::max(highest, t);
  }
  // With 200 even draws, the chance that none falls in the lowest tenth is 0.9 to the power 200,
  // below one in a billion.
  EXPECT_LT(lowest, 0.1f) << "the draws spread over the whole range";
  EXPECT_GT(highest, 0.9f);
}
