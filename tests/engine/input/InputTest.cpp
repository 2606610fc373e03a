// Touch phases, mouse-as-touch, keys and the back key.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

TEST(Input, TouchPhasesAcrossFrames) {
  engine::testing::HeadlessEngine app;
  app.TouchBegin(3, {10, 20});
  app.RunFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // GetTouch takes a place in the list of current touches, not a finger id: finger 3 is at index
  // 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  app.RunFrame();
  // No event came in for this frame, so a finger that is still down turns from Began to
  // Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  app.TouchMove(3, {15, 25});
  app.RunFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 5}));
  app.TouchEnd(3, {15, 25});
  app.RunFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  app.RunFrame();
  // An ended touch stays in the list for one frame, so that polling code can see it, and then
  // drops out.
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesIsSeenAsBeganThenEnded) {
  engine::testing::HeadlessEngine app;
  app.TouchBegin(0, {5, 5});
  app.TouchEnd(0, {5, 5});
  // Both events are waiting when the frame starts. The end is held back for the next frame, or
  // code that polls once a frame would miss the tap.
  app.RunFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  app.RunFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, TouchKeepsThePlatformTimestamp) {
  engine::testing::HeadlessEngine app;
  app.RunFrames(3);
  // Frames have already run, so this time differs from the world's clock, and it must come through
  // unchanged.
  app.world().Service<InputSystem>().PushTouch(1, TouchPhase::Began, {1, 1}, 0.0123);
  app.RunFrame();
  EXPECT_DOUBLE_EQ(Input::GetTouch(0).timestamp, 0.0123);
}

TEST(Input, LeftMouseIsTouchZeroWithoutATouchScreen) {
  engine::testing::HeadlessEngine app;
  auto& input = app.world().Service<InputSystem>();
  input.PushMouseButton(0, true, {100, 200}, 0);
  app.RunFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));
  input.PushMouseMove({110, 200}, 0);
  app.RunFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  input.PushMouseButton(0, false, {110, 200}, 0);
  app.RunFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  input.set_touchSupported(true);
  input.PushMouseButton(0, true, {1, 1}, 0);
  // The first frame drops the touch that ended above; the second shows that the new press has not
  // made another.
  app.RunFrames(2);
  EXPECT_EQ(Input::touchCount(), 0) << "with a touch screen the mouse is only a mouse";
}

TEST(Input, KeyDownAndUpLastOneFrame) {
  engine::testing::HeadlessEngine app;
  app.KeyDown(KeyCode::Escape);
  app.RunFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  app.RunFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  app.KeyUp(KeyCode::Escape);
  app.RunFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // Already false in the frame that reports the release, so GetKey and GetKeyUp are not true
  // together.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}
