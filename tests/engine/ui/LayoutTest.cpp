/*
 * Checks the rectangles that layout groups, fitters and grids give their children against numbers
 * worked out by hand. Each test builds a small tree under the canvas, lets a frame or a forced
 * rebuild lay it out, and reads the result back, edges in the parent's own space. Since parents
 * have their pivot at the centre, a width of 400 runs from -200 to 200 and y grows upwards,
 * whatever the canvas's place and scale on the screen.
 */
#include "UiTestSupport.h"

#include "engine/core/Objects.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using LayoutTest = UiTest;

// Edges of a child in its parent's local space (parent pivot at the centre).
struct Edges {
  float left, bottom, right, top;
};
// Corner 0 is the bottom left and corner 2 the top right. Going from world space back into the
// parent's takes out the canvas's scale. The parent must be a RectTransform, and the child not
// rotated against it, or two corners would not give the four edges.
Edges EdgesOf(RectTransform* rt) {
  Vec3 w[4];
  rt->GetWorldCorners(w);
  auto* parent = static_cast<RectTransform*>(rt->parent());
  Vec3 lo = parent->InverseTransformPoint(w[0]), hi = parent->InverseTransformPoint(w[2]);
  return {lo.x, lo.y, hi.x, hi.y};
}

TEST_F(LayoutTest, HorizontalGroupPlacesFixedSizeChildrenWithPaddingAndSpacing) {
  GameObject* row = NewUIObject("Row", root(), {400, 100});  // spans x -200..200, y -50..50
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 0, 5, 0};
  group->spacing = 20;
  // Without control the children keep their own sizes, and without expansion the spare width stays
  // empty at the right.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  RectTransform* a = NewUIObject("A", row->transform(), {50, 30})->rectTransform();
  RectTransform* b = NewUIObject("B", row->transform(), {70, 40})->rectTransform();
  // Counted in, this child would push C 1019 units further right: its width and one more spacing.
  GameObject* hidden = NewUIObject("Hidden", row->transform(), {999, 999});
  hidden->SetActive(false);
  RectTransform* c = NewUIObject("C", row->transform(), {30, 20})->rectTransform();
  Frame();

  Edges ea = EdgesOf(a), eb = EdgesOf(b), ec = EdgesOf(c);
  EXPECT_FLOAT_EQ(ea.left, -190);   // left padding 10
  EXPECT_FLOAT_EQ(ea.right, -140);
  EXPECT_FLOAT_EQ(eb.left, -120);   // spacing 20
  EXPECT_FLOAT_EQ(eb.right, -50);
  EXPECT_FLOAT_EQ(ec.left, -30);    // the inactive child takes no place
  EXPECT_FLOAT_EQ(ea.top, 45);      // top padding 5, upper alignment
  EXPECT_FLOAT_EQ(eb.top, 45);
  EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 + 20 + 70 + 20 + 30);
}

TEST_F(LayoutTest, VerticalGroupControlsAndExpandsChildren) {
  GameObject* column = NewUIObject("Column", root(), {200, 300});  // y -150..150
  // The switches are left at their defaults, which control and expand both axes; the 1 x 1
  // children show that all of the size comes from the group.
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 20};
  group->spacing = 10;
  RectTransform* a = NewUIObject("A", column->transform(), {1, 1})->rectTransform();
  RectTransform* b = NewUIObject("B", column->transform(), {1, 1})->rectTransform();
  Frame();
  // Inner height 260, minus one spacing: two children of 125 each, full inner width.
  Edges ea = EdgesOf(a), eb = EdgesOf(b);
  EXPECT_FLOAT_EQ(ea.top, 130);
  EXPECT_FLOAT_EQ(ea.bottom, 5);
  EXPECT_FLOAT_EQ(eb.top, -5);
  EXPECT_FLOAT_EQ(eb.bottom, -130);
  EXPECT_FLOAT_EQ(ea.left, -90);
  EXPECT_FLOAT_EQ(ea.right, 90);
}

TEST_F(LayoutTest, ChildAlignmentAndPreferredSizesFromLayoutElements) {
  // The two children are 100 wide together, so the free space is 200 x 80: the centre takes half
  // of it (-150 + 100 = -50, 50 - 40 = 10), the lower right all of it.
  struct Case {
    TextAnchor alignment;
    float firstLeft, firstTop;
  };
  // Row 300 x 100 (x -150..150, y -50..50); children 40 x 20 and 60 x 20, spacing 0.
  const Case cases[] = {
      {TextAnchor::UpperLeft, -150, 50},
      {TextAnchor::MiddleCenter, -50, 10},
      {TextAnchor::LowerRight, 50, -30},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(static_cast<int>(tc.alignment));
    GameObject* row = NewUIObject("Row", root(), {300, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childAlignment = tc.alignment;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto addChild = [&](const char* name, float w) {
      GameObject* go = NewUIObject(name, row->transform(), {5, 5});
      auto* le = go->AddComponent<LayoutElement>();
      // The element's preferred size replaces the 5 x 5 rectangle, as the group controls its
      // children.
      le->preferredWidthValue = w;
      le->preferredHeightValue = 20;
      return go->rectTransform();
    };
    RectTransform* first = addChild("First", 40);
    RectTransform* second = addChild("Second", 60);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    EXPECT_FLOAT_EQ(EdgesOf(first).left, tc.firstLeft);
    EXPECT_FLOAT_EQ(EdgesOf(first).top, tc.firstTop);
    EXPECT_FLOAT_EQ(EdgesOf(second).left, tc.firstLeft + 40);
    EXPECT_FLOAT_EQ(first->rect().width, 40);
    DestroyImmediate(row);
  }
}

TEST_F(LayoutTest, ContentSizeFitterSizesAGroupToItsChildren) {
  GameObject* list = NewUIObject("List", root(), {100, 10});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->padding = {0, 0, 4, 6};
  group->spacing = 5;
  // The items keep their height of 30; the fitter then takes the group's preferred height, 4 + 90
  // + 10 + 6 = 110, in place of the list's 10.
  group->childControlHeight = false;
  group->childForceExpandHeight = false;
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) NewUIObject("Item", list->transform(), {100, 30});
  Frame();
  EXPECT_FLOAT_EQ(list->rectTransform()->rect().height, 4 + 30 * 3 + 5 * 2 + 6);
  NewUIObject("Item", list->transform(), {100, 30});
  // Lays out the added item without running a frame: 4 + 120 + 15 + 6 = 145.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(list->rectTransform()->rect().height, 4 + 30 * 4 + 5 * 3 + 6);
}

// A wrapping text under a fitter with a width cap: as wide as its text up
// to the cap, and past it wrapped onto more lines of the capped width.
TEST_F(LayoutTest, AFitterWithAWidthCapWrapsALongTextAtTheCap) {
  Text* label = NewLabel("Label", root(), {10, 10}, {}, "Short", 20);
  auto* fit = label->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->maxWidth = 200;
  Frame();
  const Vec2 oneLine = label->rectTransform()->rect().size();
  EXPECT_NEAR(oneLine.x, label->preferredWidth(), 0.01f);
  EXPECT_LT(oneLine.x, 200);

  label->text = "A sentence a good deal longer than two hundred units of this font";
  Frame();
  const Vec2 wrapped = label->rectTransform()->rect().size();
  EXPECT_FLOAT_EQ(wrapped.x, 200);
  // At least two lines high; the small margin takes up float rounding.
  EXPECT_GE(wrapped.y, 2 * oneLine.y - 0.01f);
  EXPECT_TRUE(label->Layout().fits);
  for (const TextLine& line : label->Layout().lines) EXPECT_LE(line.width, 200.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  GameObject* grid = NewUIObject("Grid", root(), {230, 200});  // x -115..115, y -100..100
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  // The cells start at 1 x 1 and get cellSize. A third column would need 330 units, so the third
  // cell opens a second row, whose top is 95 - 50 - 5 = 40.
  for (int i = 0; i < 3; ++i) cells.push_back(NewUIObject("Cell", grid->transform(), {1, 1})->rectTransform());
  Frame();
  // Two columns fit (5 + 100 + 10 + 100 + 5 = 220 <= 230).
  EXPECT_FLOAT_EQ(EdgesOf(cells[0]).left, -110);
  EXPECT_FLOAT_EQ(EdgesOf(cells[0]).top, 95);
  EXPECT_FLOAT_EQ(EdgesOf(cells[1]).left, 0);
  EXPECT_FLOAT_EQ(EdgesOf(cells[1]).top, 95);
  EXPECT_FLOAT_EQ(EdgesOf(cells[2]).left, -110);
  EXPECT_FLOAT_EQ(EdgesOf(cells[2]).top, 40);
  EXPECT_FLOAT_EQ(cells[2]->rect().width, 100);
}

}  // namespace
}  // namespace ui_test
