// The week map's node: its lock and clear icons, the geometry of its links
// by slot, and their colour by the target's unlock flag when drawn.
#include <gtest/gtest.h>

#include <vector>

#include "StoryFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "modes/story/WeekProgressionItem.h"

namespace {

using engine::Vec3;
using story_test::StoryFixture;

// Two nodes under one canvas, week 1 on the left and week 2 to its right and a little higher.
// Sharing a parent makes their local positions directly comparable, which the link geometry below
// depends on.
struct NodeFixture : StoryFixture {
  NodeFixture() {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    from = Make(canvas->transform(), 1, {-100, 0});
    to = Make(canvas->transform(), 2, {100, 20});
  }
  WeekProgressionItem* Make(engine::Transform* parent, int week, engine::Vec2 at) {
    engine::GameObject* object = engine::Instantiate(*WeekMapContent::NodeTemplate(), parent);
    object->rectTransform()->set_anchoredPosition(at);
    auto* node = object->GetComponent<WeekProgressionItem>();
    // Both nodes start locked and not cleared, with no icon. Tests that need another state call
    // SetInfo again or change the unlock flag.
    node->SetInfo(week, story_test::WeekIdOf(week), nullptr, "Singer", false, false);
    return node;
  }
  WeekProgressionItem* from = nullptr;
  WeekProgressionItem* to = nullptr;
};

// The result is in the node's own space, so an anchor of another node needs the distance between
// the two nodes added before it can be compared.
Vec3 Local(const WeekProgressionItem& node, int k) { return node.points[static_cast<size_t>(k)]->localPosition(); }
Vec3 Offset(Vec3 v, Vec3 by) { return {v.x + by.x, v.y + by.y, v.z + by.z}; }

// Lock and clear are independent: a week that is completed but locked shows both icons, and one
// that is unlocked but not completed shows neither. Hiding is done through alpha 0, so the other
// colour channels must come through untouched.
TEST(WeekProgressionItem, SetInfoChangesOnlyTheAlphaOfTheLockAndClearIcons) {
  struct Case {
    bool unlocked, completed;
    float lock, clear;
  };
  for (const Case& c : {Case{true, true, 0, 1}, Case{false, true, 1, 1}, Case{false, false, 1, 0},
                        Case{true, false, 0, 0}}) {
    NodeFixture f;
    // Taken after the fixture's own SetInfo, so red, green and blue are compared across a second
    // call.
    const engine::Color lockBefore = f.from->lockIcon->color, clearBefore = f.from->clearIcon->color;
    f.from->SetInfo(4, "w4", nullptr, "Name", c.unlocked, c.completed);
    EXPECT_EQ(f.from->week, 4);
    EXPECT_EQ(f.from->weekId, "w4");
    EXPECT_EQ(f.from->weekName->text, "Name");
    EXPECT_FLOAT_EQ(f.from->lockIcon->color.a, c.lock) << c.unlocked << c.completed;
    EXPECT_FLOAT_EQ(f.from->clearIcon->color.a, c.clear) << c.unlocked << c.completed;
    for (auto [now, before] : {std::pair{f.from->lockIcon->color, lockBefore},
                               std::pair{f.from->clearIcon->color, clearBefore}}) {
      EXPECT_FLOAT_EQ(now.r, before.r);
      EXPECT_FLOAT_EQ(now.g, before.g);
      EXPECT_FLOAT_EQ(now.b, before.b);
    }
  }
}

TEST(WeekProgressionItem, ADirectLinkJoinsTheAnchorsAndADetourRunsThroughItsSlotsAnchorsOfBothNodes) {
  NodeFixture f;
  // The step from one node to the other, here 200 to the right and 20 up. Adding it turns the
  // target's anchors into the space of the node that draws the link.
  const Vec3 between = Offset(f.to->transform()->localPosition(),
                              Vec3{-f.from->transform()->localPosition().x, -f.from->transform()->localPosition().y, 0});
  ASSERT_TRUE(f.from->DrawLine(*f.to, 0));
  ASSERT_TRUE(f.from->DrawLine(*f.to, 2));

  const LinePathUI* direct = f.from->LinePath(0);
  // Slot 0 needs only the two end anchors, which makes two points and one segment.
  EXPECT_EQ(direct->pathPoints, (std::vector<Vec3>{Local(*f.from, 0), Offset(Local(*f.to, 0), between)}));
  EXPECT_EQ(direct->segmentImages.size(), 1u);

  const LinePathUI* detour = f.from->LinePath(2);
  // Slot 2 leaves from anchor 0, passes anchor 2 of both nodes and ends at the target's anchor 0:
  // four points, so three segments.
  EXPECT_EQ(detour->pathPoints, (std::vector<Vec3>{Local(*f.from, 0), Local(*f.from, 2),
                                                   Offset(Local(*f.to, 2), between), Offset(Local(*f.to, 0), between)}));
  EXPECT_EQ(detour->segmentImages.size(), 3u);
  // Drawing slots 0 and 2 must not touch the slots between and after them.
  EXPECT_TRUE(f.from->LinePath(1)->pathPoints.empty());
  EXPECT_TRUE(f.from->LinePath(3)->pathPoints.empty());
}

// Week 2 starts locked, so the first link is drawn grey. The unlock then comes between two draws
// to the same target, and the two slots end up with different colours.
TEST(WeekProgressionItem, ALinkTakesItsColourFromTheTargetsUnlockFlagWhenDrawnAndKeepsIt) {
  NodeFixture f;
  f.from->DrawLine(*f.to, 0);
  EXPECT_EQ(f.from->LinePath(0)->segmentImages.front()->color, WeekProgressionItem::kLockedLinkColor);
  f.Unlock(2);
  EXPECT_EQ(f.from->LinePath(0)->segmentImages.front()->color, WeekProgressionItem::kLockedLinkColor)
      << "a later unlock does not recolour a drawn link";
  // Uses another slot, so the link drawn before the unlock stays there for comparison.
  f.from->DrawLine(*f.to, 1);
  EXPECT_EQ(f.from->LinePath(1)->segmentImages.front()->color, WeekProgressionItem::kLinkColor);
  EXPECT_EQ(WeekProgressionItem::kLinkColor, (engine::Color{0, 0.78431374f, 1, 1}));
  EXPECT_EQ(WeekProgressionItem::kLockedLinkColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

// A link needs a path on the drawing node and an anchor on the target. Slot 2 fails on the
// target's side and slot 4 on the drawing node's own, while slot 1 still works afterwards.
TEST(WeekProgressionItem, ASlotTheNodeLacksIsSkippedWithAWarning) {
  NodeFixture f;
  // Leaves the target anchors 0 and 1 only; the drawing node keeps its full set.
  f.to->points.resize(2);
  EXPECT_FALSE(f.from->DrawLine(*f.to, 2)) << "the target has no anchor 2";
  EXPECT_FALSE(f.from->DrawLine(*f.to, 4)) << "no path 4";
  EXPECT_TRUE(f.from->DrawLine(*f.to, 1));
  EXPECT_TRUE(f.app.logs().Contains("Week map: week 1 has no link slot 2"));
  EXPECT_TRUE(f.app.logs().Contains("Week map: week 1 has no link slot 4"));
  // A refused link leaves its path empty, so no half-built line remains.
  EXPECT_TRUE(f.from->LinePath(2)->pathPoints.empty());
}

}  // namespace
