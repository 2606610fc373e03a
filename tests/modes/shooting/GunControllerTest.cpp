// The shooting gun from its template "guns/gun-1" on the 540-pixel-wide
// headless screen, with the sight's bounds at half the game camera's size
// (+-2.844): steering by a drag, the shot and the burst, their end, and
// the gun sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/core/Template.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/shooting/GunContent.h"
#include "modes/shooting/GunController.h"
#include "save/SettingController.h"

namespace {

constexpr float kBound = 5.689f / 2;

// Every test starts with a fresh gun that has run one frame, with its sight at rest and no finger
// down.
class GunControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::Get().isMobile = true;
    // The template has to be registered before it can be loaded by its path below.
    GunContent::Register();
    auto gunTemplate = engine::Resources::Load<engine::Template>("guns/gun-1");
    ASSERT_TRUE(gunTemplate);
    gun = engine::Instantiate(*gunTemplate)->GetComponent<GunController>();
    ASSERT_TRUE(gun);
    gun->SetGunPosXConfig(-kBound, kBound);
    app.RunFrame();  // the gun starts
  }

  // The sight is read in local space, the same space as its bounds, so a value can be compared
  // with kBound directly.
  float SightX() const { return gun->gunSightTrans->localPosition().x; }
  engine::Vec3 Body() const { return gun->gunTrans->localEulerAngles(); }
  float SightScale() const { return gun->gunSightTrans->localScale().x; }

  // The frames of `seconds` of game time, counting each frame in which the
  // muzzle effect fired (its particles grew).
  int BurstsWithin(float seconds) {
    int bursts = 0;
    int before = gun->gunShotEff->particleCount();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      app.RunFrame();
      const int now = gun->gunShotEff->particleCount();
      if (now > before) ++bursts;
      before = now;
    }
    return bursts;
  }

  engine::testing::HeadlessEngine app;
  GunController* gun = nullptr;
};

TEST_F(GunControllerTest, StartsWithItsStartValuesAndRegistersItself) {
  EXPECT_EQ(GunController::ins.get(), gun);
  EXPECT_FLOAT_EQ(SightX(), gun->sightStartX);
  EXPECT_EQ(gun->gunTrans->localPosition(), gun->gunStartPosition);
  EXPECT_EQ(Body(), gun->gunStartRotation);
  EXPECT_FLOAT_EQ(gun->gunStartRotation.y, -20);
}

TEST_F(GunControllerTest, ADragSlidesTheSightWithinItsBoundsAndTurnsTheBody) {
  struct Case {
    float toX;
    float sight, yaw;
  };
  // From x 270 a drag to either edge is 270 pixels, worth about 5.69 units, twice what the bounds
  // allow, so the sight stops at +-2.8445. The yaw turns 43 degrees to each side of its rest at
  // -20, giving 23 and -63.
  for (const Case& c : {Case{540, kBound, 23}, Case{0, -kBound, -63}, Case{270, 0, -20}}) {
    SCOPED_TRACE(c.toX);
    // A lift leaves the sight where it was, so each case first puts it back to the middle.
    gun->gunSightTrans->set_localPosition({0, gun->gunSightTrans->localPosition().y, 0});
    app.TouchBegin(0, {270, 500});
    app.RunFrame();
    app.TouchMove(0, {c.toX, 500});
    app.RunFrame();
    EXPECT_NEAR(SightX(), c.sight, 1e-4);
    EXPECT_NEAR(Body().y, c.yaw, 1e-3);
    EXPECT_FLOAT_EQ(Body().z, 0);
    app.TouchEnd(0, {c.toX, 500});
    app.RunFrames(2);
  }
}

TEST_F(GunControllerTest, LaterFramesMoveFromTheSightAtThePressAndALiftLeavesItThere) {
  // A drag over the full screen width moves the sight by twice the width of its range: 11.378
  // units over 540 pixels, about 0.0211 a pixel. Thirty pixels thus give about 0.632.
  constexpr float kPerPixel = 2 * 2 * kBound / 540;
  app.TouchBegin(0, {200, 500});
  app.RunFrame();
  EXPECT_FLOAT_EQ(SightX(), 0) << "the began frame moves nothing";
  app.TouchMove(0, {230, 500});
  app.RunFrame();
  EXPECT_NEAR(SightX(), 30 * kPerPixel, 1e-4);
  app.TouchMove(0, {260, 500});
  app.RunFrame();
  EXPECT_NEAR(SightX(), 60 * kPerPixel, 1e-4) << "from the press, not from the last frame";
  const engine::Vec3 body = Body();
  app.TouchEnd(0, {260, 500});
  app.RunFrames(2);
  EXPECT_NEAR(SightX(), 60 * kPerPixel, 1e-4);
  EXPECT_EQ(Body(), body);
  app.TouchBegin(0, {400, 500});
  app.RunFrame();
  // Ten pixels to the left of the new press, taken from a sight resting at 60 pixels' worth, leave
  // it at 50.
  app.TouchMove(0, {390, 500});
  app.RunFrame();
  EXPECT_NEAR(SightX(), 50 * kPerPixel, 1e-4) << "a new drag starts where the sight is";
}

TEST_F(GunControllerTest, ASecondFingerDoesNotSteer) {
  app.TouchBegin(0, {270, 500});
  app.RunFrame();
  app.TouchBegin(1, {500, 500});
  // The second finger moves 400 pixels while the first stays still; if it steered, the sight would
  // run to its left bound.
  app.TouchMove(1, {100, 500});
  app.RunFrame();
  EXPECT_FLOAT_EQ(SightX(), 0);
}

TEST_F(GunControllerTest, AShotSwellsTheSightAndKicksThePitchBackToRest) {
  gun->PlayShotEff();
  EXPECT_TRUE(gun->gunShotEff->isPlaying());
  EXPECT_TRUE(gun->audioSource->isPlaying());
  float widest = 0, lowestPitch = 0;
  double widestAt = 0;
  const double start = app.world().time().time;
  // Twelve frames are about 0.2 s, enough for the whole shot to swell, kick and settle.
  for (int frame = 0; frame < 12; ++frame) {
    app.RunFrame();
    // The strict comparison keeps the time of the first frame at the peak, which is what the swell
    // time is checked against.
    if (SightScale() > widest) {
      widest = SightScale();
      widestAt = app.world().time().time - start;
    }
    lowestPitch = std::min(lowestPitch, Body().x);
  }
  EXPECT_NEAR(widest, GunController::kShotScale, 1e-3);
  EXPECT_NEAR(widestAt, GunController::kSwellSeconds, 0.02);
  EXPECT_LT(lowestPitch, gun->gunStartRotation.x - 1) << "the recoil kicks the pitch";
  EXPECT_FLOAT_EQ(SightScale(), 1) << "back by 0.15 s";
  EXPECT_NEAR(Body().x, gun->gunStartRotation.x, 1e-4);
  EXPECT_FALSE(gun->shotSequence().IsActive());
}

TEST_F(GunControllerTest, ABurstReplaysTheMuzzleEveryLoopUntilASingleShotEndsIt) {
  gun->PlayShotEffLoop();
  // Four bursts in 0.5 s, and three in the 0.35 s of the silent test below, fit a replay about
  // every 0.15 s.
  EXPECT_EQ(BurstsWithin(0.5f), 4) << "the first shot and three replays";
  EXPECT_TRUE(gun->shotSequence().IsActive());
  // A single shot ends the burst: the effect still playing from the last
  // replay goes on (playing it again does not restart it), and no replay
  // follows.
  gun->PlayShotEff();
  EXPECT_LE(BurstsWithin(0.2f), 1);
  EXPECT_FALSE(gun->shotSequence().IsActive());
  EXPECT_EQ(BurstsWithin(0.5f), 0) << "the burst is over";
}

TEST_F(GunControllerTest, StoppingEndsTheAnimationAtOnceAndKeepsTheYawEffectAndSound) {
  app.TouchBegin(0, {270, 500});
  app.RunFrame();
  app.TouchMove(0, {540, 500});
  app.RunFrame();
  gun->PlayShotEffLoop();
  // Stops the burst in the middle of its swell, so the scale has something to fall back from.
  app.RunFor(0.04);
  ASSERT_GT(SightScale(), 1);
  gun->StopShotEffLoop();
  EXPECT_FLOAT_EQ(SightScale(), 1);
  // Only the pitch and roll return to their start values; the yaw of 23 was set by the drag and
  // has to survive the stop.
  EXPECT_EQ(Body(), (engine::Vec3{gun->gunStartRotation.x, 23, gun->gunStartRotation.z}));
  EXPECT_TRUE(gun->gunShotEff->IsAlive());
  EXPECT_TRUE(gun->audioSource->isPlaying());
  app.RunFor(0.3);
  EXPECT_FLOAT_EQ(SightScale(), 1) << "nothing runs on";
}

TEST_F(GunControllerTest, WithTheGunSoundOffShotsAreSilentAndStillAnimate) {
  SettingController::set_IsGunSFXOn(false);
  gun->PlayShotEffLoop();
  EXPECT_EQ(BurstsWithin(0.35f), 3);
  EXPECT_FALSE(gun->audioSource->isPlaying());
  // A play position still at zero shows that the clip was not started and then cut off.
  EXPECT_FLOAT_EQ(gun->audioSource->time(), 0);
  EXPECT_TRUE(gun->shotSequence().IsActive());
}

}  // namespace
