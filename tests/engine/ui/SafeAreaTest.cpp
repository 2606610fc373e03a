/*
 * Checks how a safe area given in screen pixels becomes the anchors of a UI rect, and how it
 * converts to canvas units when the canvas is scaled. The screen is 540 x 960.
 */
#include "UiTestSupport.h"

#include "engine/platform/Platform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"

namespace ui_test {
namespace {

using SafeAreaTest = UiTest;

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaAndItsChanges) {
  world().Service<Platform>().safeArea = {0, 100, 540, 760};
  GameObject* area = NewUIObject("SafeArea", root(), {0, 0});
  area->AddComponent<SafeArea>();
  RectTransform* rt = area->rectTransform();
  // Read before any Frame(): adding the component already sets the anchors. The top is (100 + 760)
  // / 960.
  EXPECT_NEAR(rt->anchorMin().y, 100.0f / 960, 1e-6);
  EXPECT_NEAR(rt->anchorMax().y, 860.0f / 960, 1e-6);
  EXPECT_FLOAT_EQ(rt->anchorMax().x, 1);
  Frame();
  EXPECT_NEAR(rt->rect().height, 760, 1e-3);

  world().Service<Platform>().safeArea = {20, 0, 500, 960};
  Frame();
  EXPECT_NEAR(rt->anchorMin().x, 20.0f / 540, 1e-6);
  EXPECT_NEAR(rt->anchorMin().y, 0, 1e-6);
  EXPECT_NEAR(rt->rect().width, 500, 1e-3);
}

TEST_F(SafeAreaTest, SafeAreaInCanvasUnitsOfAScaledCanvas) {
  world().Service<Platform>().safeArea = {0, 96, 540, 768};
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};  // scale 0.5
  Frame();
  Rect r = SafeArea::InCanvasUnits(*canvas);
  EXPECT_NEAR(r.x, -540, 1e-3);
  EXPECT_NEAR(r.width, 1080, 1e-3);
  // The origin is the canvas centre, and 96 pixels at scale 0.5 are 192 units.
  EXPECT_NEAR(r.y, -960 + 192, 1e-3);
  EXPECT_NEAR(r.height, 1536, 1e-3);
}

}  // namespace
}  // namespace ui_test
