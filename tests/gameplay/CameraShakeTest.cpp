// The camera shaker for cameras other than the game scene's: the step
// towards a random target, the fade to rest, a shortened shake and the
// main camera taken when none is set.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/CameraShake.h"
#include "util/RandomUtil.h"

namespace {

using engine::testing::HeadlessEngine;

constexpr double kFrame = 1.0 / 60;
// No axis is 0, so a camera sent to the origin cannot pass for one at rest.
const engine::Vec3 kRest{1, 2, -10};

float Distance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A camera of the shaker's own at kRest, and the shaker on it.
struct ShakenCamera {
  ShakenCamera() {
    camera = engine::GameObject::New("Menu camera")->AddComponent<engine::Camera>();
    camera->transform()->set_localPosition(kRest);
    engine::GameObject* holder = engine::GameObject::New("Shaker");
    // The shaker looks for its camera as soon as it is created on an active object, as the last
    // test shows. Keeping the holder inactive leaves time to set camTransform first; without this
    // it would go for the main camera.
    holder->SetActive(false);
    shake = holder->AddComponent<CameraShake>();
    shake->camTransform = engine::Ref<engine::Transform>(camera->transform());
    // Activation is when the shaker stores the rest position, so the camera must already stand at
    // kRest here.
    holder->SetActive(true);
  }
  engine::Transform* at() const { return camera->transform(); }
  engine::Camera* camera = nullptr;
  CameraShake* shake = nullptr;
};

TEST(CameraShake, TheFirstFrameMovesThirtyPercentTowardsATargetWithinTheAmplitude) {
  // The target is random, so the bound is tried with several fixed seeds, which keep a failure
  // repeatable.
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessEngine app(kFrame);
    RandomUtil::Seed(seed);
    ShakenCamera f;
    EXPECT_EQ(f.shake->restPosition, kRest);
    f.shake->Shake(1);
    app.RunFrame();
    // The camera started at rest, so the target is rest + 1/0.3 of the move.
    const engine::Vec3 moved = f.at()->localPosition() - kRest;
    EXPECT_GT(Distance(moved, {}), 0) << "it moved";
    // Dividing by 0.3 turns the step back into the whole way to the target: a step of 0.21 means a
    // target 0.7 away, the farthest allowed.
    EXPECT_LE(Distance(moved * (1 / 0.3f), {}), 0.7f + 1e-4f) << "the target lies within 0.7 of rest";
    EXPECT_NEAR(f.shake->shakeDuration, 1 - kFrame, 1e-5);
  }
}

TEST(CameraShake, OnceTheShakeTimeHasPassedTheNextFramePutsTheCameraAtRest) {
  HeadlessEngine app(kFrame);
  RandomUtil::Seed(7);
  ShakenCamera f;
  f.shake->Shake(1);
  app.RunFor(1 - kFrame / 2);
  EXPECT_GT(f.shake->shakeDuration, 0);
  EXPECT_NE(f.at()->localPosition(), kRest);
  // One frame uses up the remaining time and the next one puts the camera back, hence two.
  app.RunFrames(2);
  EXPECT_EQ(f.shake->shakeDuration, 0);
  EXPECT_EQ(f.at()->localPosition(), kRest);
  f.at()->set_localPosition({5, 5, 5});
  app.RunFrame();
  EXPECT_EQ(f.at()->localPosition(), kRest) << "at rest the shaker holds its camera";
}

TEST(CameraShake, AShakeReplacesTheRemainingTimeAndIsReachedByName) {
  HeadlessEngine app(kFrame);
  ShakenCamera f;
  f.shake->Shake(2);
  app.RunFrame();
  CameraShake::RegisterActions();
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.shake->gameObject(), "CameraShake.Shake", engine::ActionArg::Float(0.5f)));
  // Nearly 2 seconds were left. The new time neither adds to them nor gives way to the longer one.
  EXPECT_FLOAT_EQ(f.shake->shakeDuration, 0.5f);
  app.RunFor(0.5 + kFrame);
  EXPECT_EQ(f.at()->localPosition(), kRest);
}

TEST(CameraShake, WithoutACameraSetItTakesTheMainCameraWithAWarning) {
  HeadlessEngine app(kFrame);
  auto* main = engine::GameObject::New("Main camera")->AddComponent<engine::Camera>();
  // The tag has to be there before the shaker is added, because the camera is looked up at that
  // moment; no frame runs before the check.
  main->gameObject()->set_tag("MainCamera");
  auto* shake = engine::GameObject::New("Shaker")->AddComponent<CameraShake>();
  EXPECT_EQ(shake->camTransform.get(), main->transform());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning,
                             "[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform."),
            1);
}

}  // namespace
