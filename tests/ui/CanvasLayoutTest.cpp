// Safe area, orientation and resolution watching, screen anchors, fitting
// to the left edge, touches per canvas and scrolling to a child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "ui/CanvasHelper.h"
#include "ui/CanvasTouchUtils.h"
#include "ui/FitLeftPointToScreen.h"
#include "ui/ScrollRectExtensions.h"
#include "ui/WorldObjectPositionController.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Tests layout that depends on the screen: each test sets a screen size, safe area, touch or
// camera, runs frames and reads the resulting transforms. The canvas helper tests run one frame
// before they change anything, because the safe area is first applied in Start and later changes
// are noticed against that state. One helper watches on behalf of all canvases, and its events are
// static, so a single subscription hears them whichever canvas is the watcher. The remaining tests
// stand alone and cover world anchors, the left-edge fit, touches per render mode and scrolling to
// a child.
void ExpectVec2(Vec2 actual, Vec2 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void ExpectVec3(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A canvas with a helper and, optionally, a full-size "SafeArea" child.
struct HelpedCanvas {
  CanvasHelper* helper;
  // Null when the canvas was made without a safe area child.
  engine::RectTransform* safeArea;
};

HelpedCanvas MakeCanvas(const std::string& name, bool withSafeArea = true) {
  engine::Canvas* canvas = engine::NewCanvas(name);
  engine::RectTransform* safe = nullptr;
  if (withSafeArea) {
    // The name must be exactly this and the parent must be the canvas itself, since the helper
    // takes only a direct child of that name.
    safe = engine::NewUIObject("SafeArea", canvas->transform(), {0, 0})->rectTransform();
    safe->StretchToParent();
  }
  return {canvas->gameObject()->AddComponent<CanvasHelper>(), safe};
}

class CanvasHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.backend().set_screenSize({1080, 2400});
    // The area leaves 100 pixels free at the bottom and at the top. The anchors expected below
    // follow from it: 100 / 2400 = 0.041667 and (100 + 2200) / 2400 = 0.958333.
    engine::Platform::Get().safeArea = {0, 100, 1080, 2200};
  }
  engine::testing::HeadlessEngine app_;
};

TEST_F(CanvasHelperTest, AnchorsTheSafeAreaChildInStart) {
  HelpedCanvas c = MakeCanvas("Canvas");
  ExpectVec2(c.safeArea->anchorMin(), {0, 0});  // not in Awake
  app_.RunFrame();
  ExpectVec2(c.safeArea->anchorMin(), {0, 0.041667f});
  ExpectVec2(c.safeArea->anchorMax(), {1, 0.958333f});
  EXPECT_EQ(c.helper->safeAreaTransform.get(), c.safeArea);
}

TEST_F(CanvasHelperTest, AMobileTurnRaisesTheEventThenReanchorsEveryCanvas) {
  // On mobile a turn raises the orientation event alone; the desktop test below gets the
  // resolution event instead.
  engine::Platform::Get().isMobile = true;
  HelpedCanvas first = MakeCanvas("First");
  HelpedCanvas second = MakeCanvas("Second");
  app_.RunFrame();
  // Switched off before the turn, to show that the watcher re-anchors inactive canvases too.
  second.helper->gameObject()->SetActive(false);

  std::vector<std::string> seen;
  const engine::Subscription orientation = CanvasHelper::onOrientationChange.Add([&] {
    seen.push_back(CanvasHelper::isLandscape() ? "landscape" : "portrait");
    // Read inside the handler: x is still 0, the portrait value, because the event comes before
    // the anchors are rewritten. A handler that needs the new anchors cannot read them here,
    // though isLandscape already gives the new answer.
    seen.push_back(first.safeArea->anchorMin().x == 0 ? "old anchors" : "new anchors");
  });
  const engine::Subscription resolution = CanvasHelper::onResolutionChange.Add([&] { seen.push_back("resolution"); });
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);  // 2400 x 1080 now
  // Changed before the frame runs, so that the watcher meets the new size and the new area
  // together.
  engine::Platform::Get().safeArea = {120, 0, 2160, 1080};
  app_.RunFrame();
  EXPECT_EQ(seen, (std::vector<std::string>{"landscape", "old anchors"}));
  EXPECT_TRUE(CanvasHelper::isLandscape());
  for (const HelpedCanvas& c : {first, second}) {
    // On the 2400 wide screen the area starts at 120 / 2400 = 0.05 and ends at (120 + 2160) / 2400
    // = 0.95.
    ExpectVec2(c.safeArea->anchorMin(), {0.05f, 0});
    ExpectVec2(c.safeArea->anchorMax(), {0.95f, 1});
  }
  app_.RunFrames(3);
  // The event marks a change, not a state: three quiet frames add nothing to the two entries.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CanvasHelperTest, ADesktopResizeRaisesTheResolutionEventOnceWithoutTheSafeArea) {
  HelpedCanvas c = MakeCanvas("Canvas");
  app_.RunFrame();
  int resolutions = 0, orientations = 0;
  const engine::Subscription resolution = CanvasHelper::onResolutionChange.Add([&] { ++resolutions; });
  const engine::Subscription orientation = CanvasHelper::onOrientationChange.Add([&] { ++orientations; });
  app_.backend().set_screenSize({1920, 1080});
  engine::Platform::Get().safeArea = {0, 0, 1920, 1000};
  app_.RunFrames(3);
  EXPECT_EQ(resolutions, 1);
  EXPECT_EQ(orientations, 0);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  // Still 100 / 2400 from the first frame. The new area begins at y = 0, so a fresh anchoring
  // would have given 0 here.
  ExpectVec2(c.safeArea->anchorMin(), {0, 0.041667f});
  app_.backend().set_screenSize({1080, 2400});
  app_.RunFrame();
  EXPECT_FALSE(CanvasHelper::isLandscape());
  EXPECT_EQ(resolutions, 2);
}

TEST_F(CanvasHelperTest, OnlyTheFirstLiveHelperWatches) {
  engine::Platform::Get().isMobile = true;
  // Made first, so this helper is the watcher, even though it has no safe area of its own to
  // anchor.
  HelpedCanvas first = MakeCanvas("First", false);
  HelpedCanvas second = MakeCanvas("Second");
  app_.RunFrame();
  first.helper->gameObject()->SetActive(false);  // the watcher is out: nobody watches
  engine::Platform::Get().safeArea = {0, 0, 1080, 2400};
  app_.RunFrames(2);
  // The area now starts at 0, yet the old anchor stays: an inactive watcher keeps its place for as
  // long as it is alive.
  ExpectVec2(second.safeArea->anchorMin(), {0, 0.041667f});
  engine::DestroyImmediate(first.helper->gameObject());  // the next one takes over
  app_.RunFrame();
  // The area was changed before the handover and not since, so the new watcher must also pick up a
  // change that happened while nobody was watching.
  ExpectVec2(second.safeArea->anchorMin(), {0, 0});
  EXPECT_EQ(CanvasHelper::instances(), (std::vector<CanvasHelper*>{second.helper}));
}

TEST_F(CanvasHelperTest, SizeQueries) {
  // With no helper alive both queries answer zero instead of failing.
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), (Vec2{0, 0}));
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), (Vec2{0, 0}));
  HelpedCanvas bare = MakeCanvas("Bare", false);
  HelpedCanvas safe = MakeCanvas("Safe");
  safe.safeArea->set_sizeDelta({-40, -60});
  app_.RunFrame();
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), bare.helper->rectTransform->sizeDelta());
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), (Vec2{1080, 2400}));
  // The query gives the raw size delta. With anchors spread over the parent that is a difference
  // from the parent's size, hence the negative numbers. It comes from the second canvas, as the
  // first has no safe area.
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), (Vec2{-40, -60}));
  engine::DestroyImmediate(safe.helper->gameObject());
  // With no safe area left, the query falls back to the canvas size.
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), (Vec2{1080, 2400}));
}

TEST_F(CanvasHelperTest, AChildNamedSafeAreaMustBeARectangleAndDirect) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* holder = engine::NewUIObject("Holder", canvas->transform(), {10, 10});
  engine::NewUIObject("SafeArea", holder->transform(), {10, 10});  // a grandchild
  engine::GameObject::New("SafeArea", canvas->transform());        // not a rectangle
  auto* helper = canvas->gameObject()->AddComponent<CanvasHelper>();
  app_.RunFrame();
  // A search by name alone, or one that went below the direct children, would have filled this
  // reference.
  EXPECT_FALSE(helper->safeAreaTransform);
}

TEST(WorldObjectPositionController, PlacesAtScreenAnchorsMinusTheOffset) {
  struct Case {
    ScreenAnchor anchor;
    Vec3 expected;
  };
  // Camera of size 5 at the origin on 1080 x 1920: the view spans x +-2.8125, y +-5.
  const Vec3 start{0.3f, -0.7f, 2};
  // Half the view's width is 5 * 1080 / 1920 = 2.8125. TOP_LEFT gives x = -2.8125 - 1 = -3.8125
  // and y = 5 - 0.5 = 4.5. An axis anchored to the center or middle keeps its start value and
  // ignores the offset, and z stays 2 despite the 9.
  const Case cases[] = {
      {ScreenAnchor::TOP_LEFT, {-3.8125f, 4.5f, 2}},     {ScreenAnchor::TOP_CENTER, {0.3f, 4.5f, 2}},
      {ScreenAnchor::TOP_RIGHT, {1.8125f, 4.5f, 2}},     {ScreenAnchor::MIDDLE_LEFT, {-3.8125f, -0.7f, 2}},
      {ScreenAnchor::MIDDLE_CENTER, start},              {ScreenAnchor::MIDDLE_RIGHT, {1.8125f, -0.7f, 2}},
      {ScreenAnchor::BOTTOM_LEFT, {-3.8125f, -5.5f, 2}}, {ScreenAnchor::BOTTOM_CENTER, {0.3f, -5.5f, 2}},
      {ScreenAnchor::BOTTOM_RIGHT, {1.8125f, -5.5f, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // A new engine for each case keeps the camera and objects of one case out of the next.
    engine::testing::HeadlessEngine app;
    app.backend().set_screenSize({1080, 1920});
    auto* cam = engine::GameObject::New("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    auto* go = engine::GameObject::New("Placed");
    go->transform()->set_position(start);
    auto* placer = go->AddComponent<WorldObjectPositionController>();
    placer->anchor = c.anchor;
    placer->offsetPosition = {1, 0.5f, 9};
    app.RunFrame();
    ExpectVec3(go->transform()->position(), c.expected);
    // The right edge would now lie at 5 * 1920 / 1080 = 8.8889, so a second placement would show
    // at once in the left and right cases.
    app.backend().set_screenSize({1920, 1080});
    app.RunFrame();
    ExpectVec3(go->transform()->position(), c.expected);  // placed once
  }
}

TEST(WorldObjectPositionController, WithoutAMainCameraStaysAndWarns) {
  engine::testing::HeadlessEngine app;
  auto* go = engine::GameObject::New("Placed");
  go->AddComponent<WorldObjectPositionController>()->anchor = ScreenAnchor::TOP_LEFT;
  app.RunFrame();
  EXPECT_EQ(go->transform()->position(), (Vec3{}));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "WorldObjectPositionController"), 1);
}

class FitLeftPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.backend().set_screenSize({1920, 1080});
    engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
    stage_ = engine::GameObject::New("Stage");
    // A scale other than 1 tells a fit that multiplies the existing scale from one that replaces
    // it.
    stage_->transform()->set_localScale({2, 2, 1});
    left_ = engine::GameObject::New("Left", stage_->transform());
    fit_ = stage_->AddComponent<FitLeftPointToScreen>();
    fit_->leftPoint = left_->transform();
  }
  engine::testing::HeadlessEngine app_;
  engine::GameObject* stage_ = nullptr;
  engine::GameObject* left_ = nullptr;
  FitLeftPointToScreen* fit_ = nullptr;
};

TEST_F(FitLeftPointTest, ScalesSoTheLeftPointReachesTheEdge) {
  // This is a world position, so the stage's scale of 2 is already contained in the 4.
  left_->transform()->set_position({-4, 1, 0});
  fit_->padding = 0.5f;
  app_.RunFrame();
  // Half the view's width divided by the point's distance from the center plus the padding: 8.8889
  // / (4 + 0.5) = 1.9753. The point's y plays no part, and the factor applies to all three axes, z
  // included.
  const float k = (5.0f * 1920 / 1080) / 4.5f;
  EXPECT_NEAR(k, 1.975309f, 1e-5f);
  ExpectVec3(stage_->transform()->localScale(), {2 * k, 2 * k, k}, 1e-5f);
}

TEST_F(FitLeftPointTest, ADivisorOfZeroOrBelowLeavesTheScaleAndWarnsOnce) {
  left_->transform()->set_position({-0.5f, 0, 0});
  // The distance 0.5 plus the padding -0.5 makes the divisor exactly 0.
  fit_->padding = -0.5f;
  app_.RunFrames(3);
  EXPECT_EQ(stage_->transform()->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Warning, "FitLeftPointToScreen"), 1);
}

TEST(CanvasTouchUtils, TouchPositionPerRenderMode) {
  engine::testing::HeadlessEngine app;  // 540 x 960
  auto* camObject = engine::GameObject::New("Main Camera");
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 4.8f;  // 100 pixels per world unit
  engine::Canvas* overlay = engine::NewCanvas("Overlay");
  engine::Canvas* world = engine::NewCanvas("World", engine::RenderMode::WorldSpace);
  engine::Canvas* seen = engine::NewCanvas("Camera", engine::RenderMode::ScreenSpaceCamera);
  seen->worldCamera = camera;
  seen->planeDistance = 10;
  app.TouchBegin(0, {370, 580});
  app.RunFrame();
  // An overlay canvas takes the touch in pixels, unchanged.
  ExpectVec3(CanvasTouchUtils::GetTouchPosition(overlay, 0), {370, 580, 0});
  EXPECT_EQ(CanvasTouchUtils::GetTouchPosition(world, 0), (Vec3{}));
  // The touch is 100 pixels right of and above the screen center (270, 480), which is one world
  // unit each way; z is the plane distance.
  ExpectVec3(CanvasTouchUtils::GetTouchPosition(seen, 0), {1, 1, 10}, 1e-3f);
  EXPECT_EQ(CanvasTouchUtils::GetTouchPosition(nullptr, 0), (Vec3{}));
}

TEST(ScrollRectExtensions, MovesTheContentSoTheChildSitsAtTheViewOrigin) {
  engine::testing::HeadlessEngine app;
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* viewObject = engine::NewUIObject("View", canvas->transform(), {200, 200});
  auto* view = viewObject->AddComponent<engine::ScrollRect>();
  auto* content = engine::NewUIObject("Content", viewObject->transform(), {200, 1000})->rectTransform();
  view->content = content;
  view->horizontal = false;
  auto* child = engine::NewUIObject("Row7", content->transform(), {200, 50}, {30, -300})->rectTransform();
  app.RunFrame();
  ScrollRectExtensions::ScrollToChild(view, child);
  // Brings the layout up to date before positions are read from it.
  engine::Canvas::ForceUpdateCanvases();
  // Measured in the view's own space, so y = 0 means that the child's -300 has been cancelled by
  // moving the content.
  const Vec3 inView = viewObject->transform()->InverseTransformPoint(child->position());
  EXPECT_NEAR(inView.y, 0, 1e-3f);
  EXPECT_NEAR(inView.x, 30, 1e-3f);  // the view does not scroll sideways
  // Either argument may be null; the test asks only that these calls return.
  ScrollRectExtensions::ScrollToChild(nullptr, child);
  ScrollRectExtensions::ScrollToChild(view, nullptr);
}

}  // namespace
