// The on-screen joystick: a 200 x 200 stick of radius 100 centred on the
// screen point (270, 480), with a knob.
#include "UiTestSupport.h"

#include "engine/ui/Joystick.h"

namespace ui_test {
namespace {

// Each test starts with a stick nobody holds; its knob is a child of the base, so the knob's
// anchored position is its offset from the stick's centre.
class JoystickTest : public UiTest {
 protected:
  Joystick* stick = nullptr;
  RectTransform* knob = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    Image* base = Box("Joystick", nullptr, {200, 200});
    stick = base->gameObject()->AddComponent<Joystick>();
    stick->radius = 100;
    knob = Box("Knob", base->transform(), {60, 60})->rectTransform();
    stick->handle = knob;
  }
  // Checks both outputs of one deflection: the axes, and the knob drawn at the deflection times
  // the radius of 100, so (0.3, -0.6) puts it at (30, -60).
  void ExpectDeflection(Vec2 expected, const std::string& what) {
    EXPECT_NEAR(stick->Horizontal(), expected.x, 1e-4) << what;
    EXPECT_NEAR(stick->Vertical(), expected.y, 1e-4) << what;
    EXPECT_NEAR(knob->anchoredPosition().x, expected.x * 100, 1e-2) << what;
    EXPECT_NEAR(knob->anchoredPosition().y, expected.y * 100, 1e-2) << what;
  }
  void ExpectReleased(const std::string& what) {
    EXPECT_EQ(stick->Horizontal(), 0.0f) << what;
    EXPECT_EQ(stick->Vertical(), 0.0f) << what;
    EXPECT_FALSE(stick->isHeld()) << what;
  }
};

TEST_F(JoystickTest, AFingerWithinTheRadiusSteersAndTheStickReadsExactlyZeroOnceReleased) {
  struct Case {
    const char* name;
    Vec2 press;  // offset from the centre in pixels
    Vec2 moveTo;
    Vec2 expected;
  };
  // Only the finger's place counts, not how far it came from the press. Past the rim the offset is
  // shortened to length 1 with its direction kept: (300, 400) is 500 long and gives (0.6, 0.8),
  // not (1, 1).
  const Case cases[] = {
      {"held where it pressed", {50, 0}, {50, 0}, {0.5f, 0}},
      {"dragged down-right", {0, 0}, {30, -60}, {0.3f, -0.6f}},
      {"dragged beyond the rim to the right", {10, 10}, {300, 0}, {1, 0}},
      {"dragged beyond the rim diagonally", {-20, 0}, {300, 400}, {0.6f, 0.8f}},
      {"dragged to the far left", {0, 90}, {-100, 0}, {-1, 0}},
  };
  for (const Case& c : cases) {
    Push(0, TouchPhase::Began, kCentre + c.press);
    Frame();
    ExpectDeflection(c.press / 100, std::string(c.name) + ", pressed");
    Push(0, TouchPhase::Moved, kCentre + c.moveTo);
    Frame();
    ExpectDeflection(c.expected, c.name);
    // A resting finger must hold the deflection, not let it fall back.
    Push(0, TouchPhase::Stationary, kCentre + c.moveTo);
    Frame();
    ExpectDeflection(c.expected, std::string(c.name) + ", resting");
    Push(0, TouchPhase::Ended, kCentre + c.moveTo);
    Frame();
    ExpectReleased(c.name);
    EXPECT_EQ(knob->anchoredPosition(), Vec2(0, 0)) << c.name;
  }
}

TEST_F(JoystickTest, APressOutsideTheCircleIsIgnored) {
  Push(0, TouchPhase::Began, kCentre + Vec2{90, 90});  // on the rectangle, 127 from the centre
  Frame();
  // The grab is decided at the press: sliding into the circle later does not take hold of the
  // stick.
  Push(0, TouchPhase::Moved, kCentre + Vec2{20, 0});
  Frame();
  ExpectReleased("a press in the corner");
  stick->radius = 0;
  Push(0, TouchPhase::Ended, kCentre);
  Frame();
  // Finger 0 is lifted first, so this is a fresh press. With no radius even 10 pixels off the
  // centre is outside, and the axes stay exactly 0.
  Push(1, TouchPhase::Began, kCentre + Vec2{10, 0});
  Frame();
  ExpectReleased("a radius of 0");
}

TEST_F(JoystickTest, OnlyTheGrabbingFingerSteersAndReleases) {
  Push(0, TouchPhase::Began, kCentre + Vec2{40, 0});
  Frame();
  Push(1, TouchPhase::Began, kCentre + Vec2{0, -40});
  Push(0, TouchPhase::Stationary, kCentre + Vec2{40, 0});
  Frame();
  // Had this finger steered, the stick would read (0, -0.9).
  Push(1, TouchPhase::Moved, kCentre + Vec2{0, -90});
  Push(0, TouchPhase::Stationary, kCentre + Vec2{40, 0});
  Frame();
  ExpectDeflection({0.4f, 0}, "the second finger moved");
  Push(1, TouchPhase::Ended, kCentre + Vec2{0, -90});
  Push(0, TouchPhase::Stationary, kCentre + Vec2{40, 0});
  Frame();
  ExpectDeflection({0.4f, 0}, "the second finger lifted");
  EXPECT_TRUE(stick->isHeld());
  Push(0, TouchPhase::Canceled, kCentre + Vec2{40, 0});
  Frame();
  ExpectReleased("the grabbing finger cancelled");
}

TEST_F(JoystickTest, TheMouseSteersAsAFingerAndDisablingReleases) {
  auto& input = world().Service<InputSystem>();
  const double t = world().time().unscaledTime;
  input.PushMouseButton(0, true, kCentre + Vec2{0, 50}, t);
  Frame();
  input.PushMouseMove(kCentre + Vec2{-60, 30}, t);
  Frame();
  ExpectDeflection({-0.6f, 0.3f}, "mouse drag");
  // The release happens inside this call: no frame runs before the check.
  stick->set_enabled(false);
  ExpectReleased("disabled while held");
  // The button comes up while the stick is disabled, so nothing is pressed when it is enabled
  // again.
  input.PushMouseButton(0, false, kCentre + Vec2{-60, 30}, t);
  Frame();
  stick->set_enabled(true);
  ExpectReleased("enabled again");
}

}  // namespace
}  // namespace ui_test
