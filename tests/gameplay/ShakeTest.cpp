// The screen shake of the stage and the camera: what a data string asks
// for, the kinds switched on, and the rest the targets return to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChartEventsTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "gameplay/DataEventHandler.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::ChartEventStage;

// Starts shakes through the GameController and advances the engine in fixed frames of this length,
// comparing the target's transform with a rest recorded beforehand. Each running shake is a tween
// whose id is "ScreenShake", then 0 for the stage or 1 for the camera, then the kind, so the ids
// show what was started. A rest has to be taken before the shake begins, since afterwards the
// transform already holds an offset.
constexpr double kFrame = 1.0 / 60;

// Picks a component by index so that loops can cover all three; any index other than 0 or 1 gives
// z.
float Axis(engine::Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Holds copies of the local values, so a rest stays fixed while its transform moves.
struct Rest {
  engine::Vec3 position, rotation, scale;
};
Rest RestOf(const engine::Transform* t) { return {t->localPosition(), t->localEulerAngles(), t->localScale()}; }
// Compares all nine components at float precision, so a target that ends merely close to its rest
// fails.
void ExpectAt(const engine::Transform* t, const Rest& rest, const std::string& label) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_FLOAT_EQ(Axis(t->localPosition(), axis), Axis(rest.position, axis)) << label;
    EXPECT_FLOAT_EQ(Axis(t->localEulerAngles(), axis), Axis(rest.rotation, axis)) << label;
    EXPECT_FLOAT_EQ(Axis(t->localScale(), axis), Axis(rest.scale, axis)) << label;
  }
}

// Adds the camera that the second data string shakes and moves the stage off the origin. With the
// stage at zero, a shake that wrongly returned to zero would look the same as one that returned to
// its rest.
struct ShakeStage : ChartEventStage {
  explicit ShakeStage(HeadlessEngine& engine) : ChartEventStage(engine) {
    camera = engine::GameObject::New("Camera")->AddComponent<engine::Camera>();
    game->mainCamera = engine::Ref<engine::Camera>(camera);
    background()->set_localPosition({0.5f, -0.25f, 0});
  }
  engine::Camera* camera = nullptr;
};

// The largest distance from rest each kind reaches over the shake.
struct Reach {
  // Only z is kept for the rotation, the one axis whose reach is measured.
  float position = 0, rotationZ = 0, scale = 0;
};
// Advances the engine itself, so the watched seconds count towards the shake's duration. The peak
// is taken per axis, not as the length of the offset, which is why a strength of 0.2 can be
// checked as a limit of 0.2.
Reach Watch(HeadlessEngine& app, const engine::Transform* t, const Rest& rest, double seconds) {
  Reach reach;
  for (double run = 0; run < seconds; run += kFrame) {
    app.RunFrame();
    for (int axis = 0; axis < 3; ++axis) {
      reach.position = std::max(reach.position, std::fabs(Axis(t->localPosition(), axis) - Axis(rest.position, axis)));
      reach.scale = std::max(reach.scale, std::fabs(Axis(t->localScale(), axis) - Axis(rest.scale, axis)));
    }
    reach.rotationZ = std::max(reach.rotationZ, std::fabs(t->localEulerAngles().z - rest.rotation.z));
  }
  return reach;
}

TEST(Shake, HalfASecondAtStrengthPointTwoShakesEachKindUnderItsIdAndReturnsToRest) {
  HeadlessEngine app(kFrame);
  ShakeStage f(app);
  const Rest stage = RestOf(f.background());
  // The data is duration, then strength. The first string is for the stage and the second for the
  // camera; the flags ask for position, rotation and scale.
  f.game->ScreenShake("0.5,0.2", "", true, true, true);
  for (const char* kind : {"position", "rotation", "scale"})
    EXPECT_TRUE(engine::Tweens::IsTweeningId(std::string("ScreenShake0") + kind)) << kind;
  EXPECT_FALSE(engine::Tweens::IsTweeningId("ScreenShake1position")) << "the camera has no data";
  const Reach reach = Watch(app, f.background(), stage, 0.45);
  EXPECT_GT(reach.position, 0.02f);
  EXPECT_LE(reach.position, 0.2f + 1e-4f);
  // The lower bounds show that something moved; 1.8 is a tenth of the largest angle, 90 * 0.2 =
  // 18.
  EXPECT_GT(reach.rotationZ, 1.8f);
  EXPECT_LE(reach.rotationZ, 18 + 1e-3f) << "rotation strength is 90 times the strength";
  EXPECT_GT(reach.scale, 0.02f);
  EXPECT_LE(reach.scale, 0.2f + 1e-4f);
  // 0.45 s have been watched, so 0.05 more reaches the duration of 0.5, and two spare frames let
  // the tweens finish.
  app.RunFor(0.05 + 2 * kFrame);
  ExpectAt(f.background(), stage, "after the shake");
  EXPECT_FALSE(engine::Tweens::IsTweeningId("ScreenShake0position"));
}

TEST(Shake, TheCamerasDataShakesTheCameraUnderItsOwnIds) {
  HeadlessEngine app(kFrame);
  ShakeStage f(app);
  const Rest camera = RestOf(f.camera->transform());
  const Rest stage = RestOf(f.background());
  f.game->ScreenShakePosition("", "0.5,0.2");
  EXPECT_TRUE(engine::Tweens::IsTweeningId("ScreenShake1position"));
  EXPECT_FALSE(engine::Tweens::IsTweeningId("ScreenShake0position"));
  EXPECT_GT(Watch(app, f.camera->transform(), camera, 0.3).position, 0.02f);
  // Checked 0.3 s into the camera's shake, while it still runs.
  ExpectAt(f.background(), stage, "the stage stays");
  app.RunFor(0.2 + 2 * kFrame);
  ExpectAt(f.camera->transform(), camera, "the camera returns");
}

TEST(Shake, DataWithoutADurationOrAStrengthDoesNothing) {
  // Missing, zero, negative and unreadable numbers all count as no shake, in either place.
  for (const char* data : {"0.5", "0.5,0", "0,0.2", "", "abc,0.2", "-1,0.2", "0.5,x"}) {
    HeadlessEngine app(kFrame);
    ShakeStage f(app);
    const Rest stage = RestOf(f.background());
    f.game->ScreenShake(data, data, true, true, true);
    // The count covers tweens of any id, so neither the stage nor the camera may have started one.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "'" << data << "'";
    app.RunFor(0.2);
    ExpectAt(f.background(), stage, data);
  }
}

struct KindCase {
  bool position, rotation, scale;
};

TEST(Shake, AScreenShakeEventShakesTheKindsItsStageSwitchesOnAndEachWrapperOneKind) {
  const KindCase cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, false, true}};
  for (const KindCase& c : cases) {
    HeadlessEngine app(kFrame);
    ShakeStage f(app);
    auto* runner = f.stage->gameObject()->AddComponent<DataEventHandler>();
    // The event's data carries no kinds; they come from these switches on the handler of the
    // stage's object.
    runner->isShakePostion = c.position;
    runner->isShakeRotation = c.rotation;
    runner->isShakeScale = c.scale;
    f.Run("Screen Shake", "0.5,0.2");
    EXPECT_EQ(engine::Tweens::IsTweeningId("ScreenShake0position"), c.position);
    EXPECT_EQ(engine::Tweens::IsTweeningId("ScreenShake0rotation"), c.rotation);
    EXPECT_EQ(engine::Tweens::IsTweeningId("ScreenShake0scale"), c.scale);
  }
  using Wrapper = void (GameController::*)(const std::string&, const std::string&);
  const std::pair<Wrapper, const char*> wrappers[] = {{&GameController::ScreenShakePosition, "position"},
                                                      {&GameController::ScreenShakeRotation, "rotation"},
                                                      {&GameController::ScreenShakeScale, "scale"}};
  for (const auto& [wrapper, kind] : wrappers) {
    HeadlessEngine app(kFrame);
    ShakeStage f(app);
    (f.game->*wrapper)("0.5,0.2", "");
    // A count of exactly one shows that the wrapper started no other kind; the new engine for each
    // wrapper keeps earlier tweens out of it.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << kind;
    EXPECT_TRUE(engine::Tweens::IsTweeningId(std::string("ScreenShake0") + kind)) << kind;
  }
}

TEST(Shake, ANewShakeStartsFromTheRestOfTheRunningOne) {
  HeadlessEngine app(kFrame);
  ShakeStage f(app);
  const Rest stage = RestOf(f.background());
  f.game->ScreenShake("1,0.3", "", true, true, true);
  app.RunFor(0.3);
  f.game->ScreenShake("0.5,0.2", "", true, true, true);
  // No frame has run since the second call, so the call itself must have put the stage back.
  // Otherwise the new shake would take the displaced pose for its rest, and the stage would drift
  // with each overlap.
  ExpectAt(f.background(), stage, "the running shake completed first");
  app.RunFor(0.5 + 2 * kFrame);
  ExpectAt(f.background(), stage, "the new shake ends on the same rest");
}

TEST(Shake, AShakeStoppedByAZoomOrAFocusMovePutsTheStageBackFirst) {
  HeadlessEngine app(kFrame);
  ShakeStage f(app);
  const Rest stage = RestOf(f.background());
  f.game->ScreenShake("1,0.3", "", true, true, false);
  app.RunFor(0.3);
  // Cuts in 0.3 s into a shake of 1 s, and the rest is expected at once, before another frame
  // runs.
  f.game->SetMapZoom(0, 0.5f);
  ExpectAt(f.background(), stage, "the zoom stopped the shake");
  f.game->ScreenShake("1,0.3", "", true, false, false);
  app.RunFor(0.3);
  // Called without a character, so the move has no target to follow, yet the running shake must
  // still be undone first.
  f.game->FocusCharacter(nullptr);
  EXPECT_FLOAT_EQ(f.background()->localPosition().y, stage.position.y) << "the focus move starts from the rest";
}

}  // namespace
