/*
 * Checks how a canvas gets its scale from the screen size, first as plain arithmetic on a scaler
 * and then through a live canvas. The live tests set the scaler or camera fields, let a frame
 * apply them, and compare sizes, positions and taps with values worked out by hand. Taps are given
 * in screen pixels, so they also prove that hit testing follows the same scale as layout.
 */
#include "UiTestSupport.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui_test {
namespace {

// Each ratio is screen size over reference size. For 1280 x 1136 they are 2 and 1: a log blend at
// 0.5 gives the square root of 2, about 1.414, where a plain average would give 1.5. Expand takes
// the smaller ratio and Shrink the larger.
TEST(CanvasScalerMath, MatchWidthOrHeightBlendsOnALogScale) {
  World world;
  struct Case {
    Vec2 screen;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float expected;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // Reference 640 x 1136.
  const Case cases[] = {
      {{1080, 1920}, 0, M::MatchWidthOrHeight, 1080.0f / 640},
      {{1080, 1920}, 1, M::MatchWidthOrHeight, 1920.0f / 1136},
      {{1280, 1136}, 0.5f, M::MatchWidthOrHeight, std::sqrt(2.0f)},  // ratios 2 and 1
      {{1536, 2048}, 0, M::MatchWidthOrHeight, 1536.0f / 640},
      {{1536, 2048}, 1, M::MatchWidthOrHeight, 2048.0f / 1136},
      {{1280, 1136}, 0, M::Expand, 1},
      {{1280, 1136}, 0, M::Shrink, 2},
  };
  for (const Case& tc : cases) {
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {640, 1136};
    scaler.matchWidthOrHeight = tc.match;
    scaler.screenMatchMode = tc.mode;
    // The tolerance has to stay this tight: for 1080 x 1920 the width and height ratios differ by
    // less than 0.003.
    EXPECT_NEAR(scaler.ComputeScaleFactor(tc.screen), tc.expected, 1e-4) << tc.screen.x << "x" << tc.screen.y;
  }
  // Without a mode set, the scaler returns its own scaleFactor whatever the screen size.
  CanvasScaler constant;
  constant.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(constant.ComputeScaleFactor({100, 100}), 1.5f);
}

using CanvasScalerTest = UiTest;

TEST_F(CanvasScalerTest, ScaledCanvasCoversTheScreenInReferenceUnits) {
  engine.backend().set_screenSize({1080, 1920});
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 800};
  scaler->matchWidthOrHeight = 0;  // follow the width: scale 2
  Button* corner = MakeButton("Corner", nullptr, {100, 100});
  RectTransform* rt = corner->rectTransform();
  // With anchors and pivot at (1, 1) the button's top-right corner sits on the canvas's. At scale
  // 2 it spans x 880..1080 and y 1720..1920, so the tap at (1070, 1910) lands inside.
  rt->set_anchorMin({1, 1});
  rt->set_anchorMax({1, 1});
  rt->set_pivot({1, 1});
  int clicks = 0;
  corner->onClick.AddListener([&] { ++clicks; });
  Frame();
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 540);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 960);
  // 100 canvas units are 200 pixels in the top-right corner.
  Rect onScreen = RectTransformUtility::ScreenRect(rt);
  EXPECT_NEAR(onScreen.x, 880, 1e-3);
  EXPECT_NEAR(onScreen.y, 1720, 1e-3);
  EXPECT_NEAR(onScreen.width, 200, 1e-3);
  Tap({1070, 1910});
  EXPECT_EQ(clicks, 1);

  // The field change alone does not rescale the canvas; the forced update applies it without
  // running a frame. The scale becomes 2.4, which makes the height 1920 / 2.4 = 800 units.
  scaler->matchWidthOrHeight = 1;  // follow the height: 1920 / 800
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.4f);
  EXPECT_NEAR(canvas->rectTransform()->rect().height, 800, 1e-3);
}

TEST_F(CanvasScalerTest, CameraCanvasPlacesUiInWorldUnitsAndStillTakesTaps) {
  GameObject* camGo = GameObject::New("Main Camera");
  camGo->set_tag("MainCamera");
  camGo->transform()->set_position({3, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  // Half the view height is 5, so the view is 10 units high. The plane lies 10 in front of a
  // camera at z -10, which puts the canvas at z 0.
  cam->orthographicSize = 5;
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 10;
  Button* button = MakeButton("Button", nullptr, {100, 100});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frame();
  // The canvas centre sits on the camera's axis; 960 pixels are 10 world units.
  Vec3 p = button->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // Corners 0 and 2 are opposite ones, so their x difference is the width: 100 pixels come to
  // about 1.04 world units.
  Vec3 w[4];
  button->rectTransform()->GetWorldCorners(w);
  EXPECT_NEAR(w[2].x - w[0].x, 100 * 10.0f / 960, 1e-4);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // The button reaches 50 pixels from its centre, so a tap 60 to the right misses.
  Tap({kCentre.x + 60, kCentre.y});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
