/*
 * Drives a vertical scroll view with simulated touches and checks where its content ends up. Most
 * tests read the content's anchored y, which runs from 0 at the top to 600 at the bottom, because
 * 1000 units of content move behind a view of 400. Each test picks its own movement type before it
 * touches anything.
 */
#include "UiTestSupport.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

// A 300 x 400 view centred on the screen (screen y 280..680) holding a
// 300 x 1000 content anchored at its top.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    Image* view = Box("View", nullptr, {300, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = NewUIObject("Content", view->transform(), {0, 1000})->rectTransform();
    // Anchors and pivot at the top edge make the anchored y equal to the distance scrolled. The
    // stretch in x gives the content the view's width from a size of 0.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    Frame();
  }
  float y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, ClampedDragMovesContentWithTheFingerWithinBounds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag({270, 400}, {270, 550});
  EXPECT_NEAR(y(), 150, 1e-3) << "content follows the finger once the drag starts";
  // The normalized position is 1 at the top and 0 at the bottom, so 150 of 600 gives 0.75.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 600, 1e-4);
  Drag({270, 300}, {270, 900});  // 600 more, only 450 left
  EXPECT_NEAR(y(), 600, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  Drag({270, 600}, {270, 300});  // back past the top
  EXPECT_NEAR(y(), 300, 1e-3);
  // The finger moves 400 but only 300 are left, so the content stops at the top.
  Drag({270, 600}, {270, 200});
  EXPECT_NEAR(y(), 0, 1e-3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBackAfterRelease) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  Drag({270, 500}, {270, 300});  // 200 past the top
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -200) << "resistance: less than the finger moved";
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsMovingAfterAFlickAndAPressStopsIt) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = true;
  // Ends at about 150 of 600, which leaves room for the content to run on before the clamp would
  // stop it.
  Drag({270, 300}, {270, 450}, 3);
  float released = y();
  Frame();
  Frame();
  EXPECT_GT(y(), released);
  Push(0, TouchPhase::Began, {270, 480});
  Frame();
  // Taken after the frame that handles the press. The touch stays down meanwhile, so only the
  // press can have ended the motion.
  float held = y();
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(y(), held);
  Push(0, TouchPhase::Ended, {270, 480});
  Frame();
}

TEST_F(ScrollRectTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Button* row = MakeButton("Row", content, {300, 100});  // screen y 580..680
  row->rectTransform()->set_anchorMin({0.5f, 1});
  row->rectTransform()->set_anchorMax({0.5f, 1});
  row->rectTransform()->set_pivot({0.5f, 1});
  int clicks = 0;
  row->onClick.AddListener([&] { ++clicks; });
  Frame();
  // The press lands on the button, but the movement turns it into a drag, which takes the click
  // away.
  Drag({270, 600}, {270, 650}, 4);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(y(), 50, 1e-3);
  Tap({270, 640});  // the row moved up to 630..730; the mask ends at 680
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollToChild) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 600, 1e-3);
  scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 300, 1e-3);

  RectTransform* marker = NewUIObject("Marker", content, {10, 10})->rectTransform();
  marker->set_anchorMin({0.5f, 1});
  marker->set_anchorMax({0.5f, 1});
  marker->set_anchoredPosition({0, -700});
  scroll->ScrollToChild(marker);
  // The marker is 700 below the content's top and the view's centre 200 below its own, so the
  // offset is 500, inside the 0..600 range.
  EXPECT_NEAR(y(), 500, 1e-3);
  // The marker now sits at the view's centre (its local origin).
  Vec3 inView = scroll->transform()->InverseTransformPoint(marker->position());
  EXPECT_NEAR(inView.y, 0, 1e-3);
}

TEST_F(ScrollRectTest, ValueChangedReportsNormalizedPosition) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  std::vector<Vec2> seen;
  scroll->onValueChanged.AddListener([&](Vec2 v) { seen.push_back(v); });
  Frame();
  EXPECT_TRUE(seen.empty()) << "nothing moved";
  Drag({270, 300}, {270, 600}, 2);
  ASSERT_FALSE(seen.empty());
  // 300 of the 600 units is half way.
  EXPECT_NEAR(seen.back().y, 0.5f, 1e-4);
}

}  // namespace
}  // namespace ui_test
