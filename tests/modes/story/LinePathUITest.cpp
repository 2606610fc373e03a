// The line path: the geometry of its bars, in the container's space, and
// what accumulates across calls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/LinePathUI.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Feeds points to a line path, draws it, and compares the resulting bars with expected sizes and
// centres. Points are only stored when added; DrawLines turns each neighbouring pair into a copy
// of the template inside the container. Both points and bars stay in the path between calls, so
// each case in the geometry table gets a fresh fixture, while the last test reuses one to show the
// build-up.
constexpr engine::Color kTemplateColor{0.2f, 0.4f, 0.6f, 1};

struct PathFixture {
  PathFixture() {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* holder = engine::NewUIObject("Path", canvas->transform(), {0, 0});
    path = holder->AddComponent<LinePathUI>();
    auto* segment = engine::NewUIObject("Segment", holder->transform(), {5, 5})->AddComponent<engine::Image>();
    segment->color = kTemplateColor;
    // The template is hidden and sits beside the container, not in it, so the container's children
    // are the drawn bars and nothing else.
    segment->gameObject()->SetActive(false);
    path->lineTemplate = segment;
    path->container = engine::NewUIObject("Segments", holder->transform(), {0, 0})->transform();
  }

  // As a member it is constructed before the constructor body runs, so the engine is there when
  // the canvas is made.
  engine::testing::HeadlessEngine app;
  LinePathUI* path = nullptr;
};

// The expected width and height of one bar, and its centre in the container's space.
struct Bar {
  Vec2 size;
  Vec3 at;
};

void ExpectBars(const LinePathUI& path, const std::vector<Bar>& bars) {
  // Both counts must match before the loop, which indexes the two lists side by side in drawing
  // order.
  ASSERT_EQ(path.segmentImages.size(), bars.size());
  ASSERT_EQ(path.container->childCount(), static_cast<int>(bars.size()));
  for (size_t i = 0; i < bars.size(); ++i) {
    engine::Image* image = path.segmentImages[i].get();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->transform()->parent(), path.container.get());
    EXPECT_TRUE(image->gameObject()->activeSelf()) << "copies of a hidden template are shown";
    const Vec2 size = image->rectTransform()->sizeDelta();
    const Vec3 at = image->transform()->localPosition();
    EXPECT_FLOAT_EQ(size.x, bars[i].size.x) << "bar " << i;
    EXPECT_FLOAT_EQ(size.y, bars[i].size.y) << "bar " << i;
    EXPECT_FLOAT_EQ(at.x, bars[i].at.x) << "bar " << i;
    EXPECT_FLOAT_EQ(at.y, bars[i].at.y) << "bar " << i;
    EXPECT_FLOAT_EQ(at.z, bars[i].at.z) << "bar " << i;
  }
}

TEST(LinePathUI, DrawsOneBarPerPairSpanningItsPointsAtLeastFiveThick) {
  struct Case {
    std::vector<Vec3> points;
    std::vector<Bar> bars;
  };
  // Width and height are the distances in x and y, each raised to at least 5, and the bar sits at
  // the midpoint. From (0,0) to (0,-40) that is 5 by 40 at (0,-20). A slanted pair such as (0,0)
  // to (30,40) gives its upright bounding box, 30 by 40. Four points make three bars; none or one
  // make no bar.
  const std::vector<Case> cases{
      {{{0, 0, 0}, {100, 0, 0}}, {{{100, 5}, {50, 0, 0}}}},
      {{{0, 0, 0}, {0, -40, 0}}, {{{5, 40}, {0, -20, 0}}}},
      {{{0, 0, 0}, {3, 0, 0}}, {{{5, 5}, {1.5f, 0, 0}}}},
      {{{10, 10, 0}, {10, 10, 0}}, {{{5, 5}, {10, 10, 0}}}},
      {{{0, 0, 0}, {30, 40, 0}}, {{{30, 40}, {15, 20, 0}}}},
      {{{0, 0, 0}, {0, -50, 0}, {200, -50, 0}, {200, -100, 0}},
       {{{5, 50}, {0, -25, 0}}, {{200, 5}, {100, -50, 0}}, {{5, 50}, {200, -75, 0}}}},
      {{}, {}},
      {{{7, 7, 0}}, {}},
  };
  for (const Case& c : cases) {
    PathFixture f;
    for (const Vec3& point : c.points) f.path->AddPoint(point);
    EXPECT_EQ(f.path->segmentImages.size(), 0u) << "adding points draws nothing";
    f.path->DrawLines();
    ExpectBars(*f.path, c.bars);
  }
}

TEST(LinePathUI, ASecondDrawStacksEveryBarAgainAndColourReachesOnlyBarsMadeSoFar) {
  PathFixture f;
  f.path->SetColor({1, 0, 0, 1});  // nothing drawn yet: colours nothing
  for (Vec3 point : {Vec3{0, 0, 0}, Vec3{0, -50, 0}, Vec3{200, -50, 0}}) f.path->AddPoint(point);
  f.path->DrawLines();
  EXPECT_EQ(f.path->segmentImages.front()->color, kTemplateColor);

  // Recolours the two bars that exist now; the next draw copies the template again, whose own
  // colour is unchanged.
  f.path->SetColor({0, 1, 0, 1});
  f.path->DrawLines();
  // Three points make two bars per draw. The second draw keeps the first two and adds the same two
  // again, four in all.
  ExpectBars(*f.path, {{{5, 50}, {0, -25, 0}}, {{200, 5}, {100, -50, 0}}, {{5, 50}, {0, -25, 0}},
                       {{200, 5}, {100, -50, 0}}});
  EXPECT_EQ(f.path->segmentImages[1]->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(f.path->segmentImages[2]->color, kTemplateColor) << "bars drawn after SetColor keep the template's";
}

}  // namespace
