/*
 * Tests a recycling list that pulls its rows from a data source object, where rows differ in
 * length and in template. The list asks the source for the row count, each row's size and then a
 * cell. The source gets that cell back from the list by naming a template, and marks it with the
 * row it stands for. The tests compare three records: what the source was asked, what the list's
 * cells hold, and what a raycast hits on screen.
 */
#include "UiTestSupport.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/ui/IScrollerDataSource.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

// A row cell that remembers its template and what it was asked to do.
class KindCell : public ListCellView {
  ENGINE_COMPONENT(KindCell)

 public:
  char kind = '?';
  int filled = -1;
  int refreshes = 0;
  void RefreshCellView() override { ++refreshes; }
};

// Rows of 100, except the "short" rows of 40, which use their own template.
class Rows : public Component, public IScrollerDataSource {
  ENGINE_COMPONENT(Rows)

 public:
  int rows = 0;
  std::set<int> shortRows;
  // The two templates that rows are made from. They must be set before the list loads, because
  // GetCellView reads one of them for each row.
  Ref<KindCell> tall, small;
  std::vector<std::pair<int, int>> asked;  // (data index, cell index)

  int GetNumberOfCells(RecyclingListView*) override { return rows; }
  float GetCellViewSize(RecyclingListView*, int i) override { return shortRows.count(i) ? 40.0f : 100.0f; }
  ListCellView* GetCellView(RecyclingListView* list, int i, int cellIndex) override {
    asked.emplace_back(i, cellIndex);
    // The cast relies on both templates carrying a KindCell, so a cell made from either one has it
    // too.
    auto* cell = static_cast<KindCell*>(list->GetCellView(shortRows.count(i) ? small.get() : tall.get()));
    // Written by the source itself, apart from the dataIndex read in ShownRows, so tests can check
    // one against the other.
    if (cell) cell->filled = i;
    return cell;
  }
};

// A source that builds its own cells instead of asking the list.
class Stray : public Component, public IScrollerDataSource {
  ENGINE_COMPONENT(Stray)

 public:
  int GetNumberOfCells(RecyclingListView*) override { return 3; }
  float GetCellViewSize(RecyclingListView*, int) override { return 100; }
  ListCellView* GetCellView(RecyclingListView*, int i, int) override {
    // Row 1 gives no cell at all, while rows 0 and 2 give foreign ones, so a single load meets
    // both kinds of unusable answer.
    if (i == 1) return nullptr;
    return NewUIObject("Stray", nullptr, {10, 10})->AddComponent<KindCell>();
  }
};

// The 300 x 500 view of the fill-function suite (screen y 230..730).
class RecyclingListViewSourceTest : public UiTest {
 protected:
  RecyclingListView* list = nullptr;
  ScrollRect* scroll = nullptr;
  Rows* source = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    Image* view = Box("List", nullptr, {300, 500});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Clamped movement without inertia keeps positions exact: an offset stops at the ends and
    // nothing drifts on after a drag.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->content = NewUIObject("Content", view->transform(), {0, 0})->rectTransform();
    list = view->gameObject()->AddComponent<RecyclingListView>();
    source = GameObject::New("Rows")->AddComponent<Rows>();
    source->tall = Template('T', view->transform());
    source->small = Template('S', view->transform());
    list->SetDataSource(source);
  }
  // The height of 10 matches neither row length, so a cell measured at 40 must have been sized by
  // the list. The Image sits on the same object as the KindCell because CellAtPoint looks for the
  // cell on the very object that was hit. The template is switched off so that it is not itself
  // shown in the view.
  KindCell* Template(char kind, Transform* parent) {
    GameObject* go = NewUIObject(std::string("Template") + kind, parent, {300, 10});
    go->AddComponent<Image>();
    auto* cell = go->AddComponent<KindCell>();
    cell->kind = kind;
    go->SetActive(false);
    return cell;
  }
  KindCell* CellAtPoint(Vec2 p) {
    GameObject* hit = EventSystem::current().Raycast(p).gameObject.get();
    return hit ? hit->GetComponent<KindCell>() : nullptr;
  }
  int RowAt(Vec2 p) {
    KindCell* cell = CellAtPoint(p);
    return cell ? cell->filled : -1;
  }
  // Counts every cell the list holds, active or spare, so it shows how many were made from each
  // template.
  std::multiset<char> MadeKinds() {
    std::multiset<char> kinds;
    for (GameObject* c : list->cells()) kinds.insert(c->GetComponent<KindCell>()->kind);
    return kinds;
  }
  // Spare cells stay in cells() while inactive, hence the filter on activeSelf.
  std::set<int> ShownRows() {
    std::set<int> rows;
    for (GameObject* c : list->cells())
      if (c->activeSelf()) rows.insert(c->GetComponent<KindCell>()->dataIndex);
    return rows;
  }
  // Screen y of a content position (distance from the view's top, unscrolled view).
  static float ScreenY(float fromTop) { return 730 - fromTop; }
};

TEST_F(RecyclingListViewSourceTest, RowsTakeTheirOwnLengthsAndTheirOwnTemplates) {
  source->rows = 1000;
  source->shortRows = {3};
  list->ReloadData();
  // One row of 40 among 1000 gives 99900 + 40 = 99940.
  EXPECT_FLOAT_EQ(list->ContentLength(), 999 * 100 + 40);
  // 0..300, 300..340 (short), 340..440, 440..540: six rows reach into 500.
  EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(MadeKinds(), (std::multiset<char>{'T', 'T', 'T', 'T', 'T', 'S'})) << "cells only for the rows in view";
  EXPECT_EQ(source->asked, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
  Frame();
  // 320 from the top is the middle of the short row (300..340). The probes at 345 and 295 lie 5
  // units beyond its two edges, so a wrong length or start for row 3 would give another row there.
  KindCell* notice = CellAtPoint({270, ScreenY(320)});
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->kind, 'S');
  EXPECT_EQ(notice->dataIndex, 3);
  EXPECT_FLOAT_EQ(notice->gameObject()->rectTransform()->rect().height, 40);
  EXPECT_EQ(RowAt({270, ScreenY(345)}), 4);
  EXPECT_EQ(RowAt({270, ScreenY(295)}), 2);
  EXPECT_EQ(list->firstVisibleIndex(), 0);
  EXPECT_EQ(list->lastVisibleIndex(), 5);
}

TEST_F(RecyclingListViewSourceTest, ScrolledOutCellsGoBackToTheirTemplatesSpares) {
  source->rows = 100;
  source->shortRows = {3, 60};
  list->ReloadData();
  Frame();
  // Six cells at this point: five tall ones and the short one of row 3.
  const size_t made = list->cells().size();

  source->asked.clear();
  // Row 40 starts at 39 * 100 + 40 = 3940, so the view ends at 4440, exactly where row 44 ends.
  // Five tall rows are shown and the short cell is left spare.
  list->JumpToDataIndex(40);
  Frame();
  EXPECT_EQ(list->firstVisibleIndex(), 40);
  EXPECT_EQ(ShownRows(), (std::set<int>{40, 41, 42, 43, 44}));
  EXPECT_EQ(list->cells().size(), made) << "the tall cells of the rows that left serve the rows that came";
  // The cell index counts from the first row shown, so row 43 is asked for with 3.
  for (auto [row, cellIndex] : source->asked) EXPECT_EQ(cellIndex, row - 40);

  list->JumpToDataIndex(58);  // 58, 59, 60 (short), 61, 62, 63 reach into the view
  Frame();
  EXPECT_EQ(ShownRows(), (std::set<int>{58, 59, 60, 61, 62, 63}));
  EXPECT_EQ(list->cells().size(), made) << "the spare short cell is the one row 60 gets";
  EXPECT_EQ(list->CellAt(60)->GetComponent<KindCell>()->kind, 'S');
  // Rows 58 and 59 fill the first 200 units and row 60 spans 200..240, so 220 is its middle.
  EXPECT_EQ(RowAt({270, ScreenY(220)}), 60);

  // A cell out of view is inactive: never drawn, never hit.
  const std::set<int> shown = ShownRows();
  for (GameObject* c : list->cells()) {
    if (!shown.count(c->GetComponent<KindCell>()->dataIndex)) {
      EXPECT_FALSE(c->activeSelf());
    }
  }
}

TEST_F(RecyclingListViewSourceTest, JumpsAreClampedToTheRows) {
  source->rows = 50;
  list->ReloadData();
  list->JumpToDataIndex(5000);
  Frame();
  // 50 rows are 5000 long, so the offset stops at 4500. Screen y 240 is 490 below the view's top,
  // which is 4990 in the content, inside row 49.
  EXPECT_EQ(RowAt({270, 240}), 49) << "the last row ends at the view's bottom";
  list->JumpToDataIndex(-3);
  Frame();
  EXPECT_EQ(RowAt({270, 720}), 0);

  // Offsets: row 10's middle at the view's middle.
  list->JumpToDataIndex(10, 0.5f, 0.5f, false);
  Frame();
  // The middle of row 10 is at 1050 and the view's middle is 250 down, so the offset is 800. 45
  // above the centre is 1005, still row 10, and 55 below it is 1105, in row 11.
  EXPECT_EQ(RowAt({270, 480 + 45}), 10);
  EXPECT_EQ(RowAt({270, 480 - 55}), 11);

  source->rows = 0;
  list->ReloadData();
  // With no rows there is nothing to clamp to: the jump leaves the first visible index at -1 and
  // no cell active.
  list->JumpToDataIndex(7);
  EXPECT_EQ(list->firstVisibleIndex(), -1);
  EXPECT_TRUE(ShownRows().empty());
}

TEST_F(RecyclingListViewSourceTest, SpacingBeforeTheRowStaysInViewWhenAsked) {
  list->spacing = 20;
  list->paddingStart = 30;
  source->rows = 40;
  list->ReloadData();
  list->JumpToDataIndex(5, 0, 0, true);  // row 5 starts at 30 + 5 * 120 = 630
  Frame();
  // Keeping the spacing puts the view's top at 630 - 20 = 610. The point 5 below it is 615, in the
  // gap, and 25 below it is 635, in row 5.
  EXPECT_EQ(RowAt({270, 730 - 5}), -1) << "the gap above the row";
  EXPECT_EQ(RowAt({270, 730 - 25}), 5);
  list->JumpToDataIndex(5, 0, 0, false);
  Frame();
  EXPECT_EQ(RowAt({270, 730 - 5}), 5);
  // Row 0 has the start padding before it, not a gap. All 30 units stay in view: 25 from the top
  // is still empty and 35 is in the row.
  list->JumpToDataIndex(0, 0, 0, true);
  Frame();
  EXPECT_EQ(RowAt({270, 730 - 25}), -1) << "the start padding";
  EXPECT_EQ(RowAt({270, 730 - 35}), 0);
}

TEST_F(RecyclingListViewSourceTest, AnEasedJumpMovesOverItsTimeAndATimeOfZeroLandsAtOnce) {
  source->rows = 100;
  list->ReloadData();
  // No Frame() follows: a duration of zero must have moved the list by the time the call returns.
  list->JumpToDataIndex(20, 0, 0, true, RecyclingListView::TweenType::easeInOutQuad, 0);
  EXPECT_EQ(list->firstVisibleIndex(), 20);
  EXPECT_FALSE(list->isTweening());

  list->JumpToDataIndex(0);
  list->JumpToDataIndex(40, 0, 0, true, RecyclingListView::TweenType::easeInOutQuad, 0.5f);
  EXPECT_EQ(list->firstVisibleIndex(), 0) << "nothing moves before the first step";
  // Half of the 4000 units to row 40 is 2000, the start of row 20.
  for (int i = 0; i < 15; ++i) Frame();  // 0.25 s: half way on an ease in and out
  EXPECT_EQ(list->firstVisibleIndex(), 20);
  // 31 frames in total, one more than the 30 that make up 0.5 s, so the end does not hang on
  // rounding.
  for (int i = 0; i < 16; ++i) Frame();
  EXPECT_FALSE(list->isTweening());
  EXPECT_EQ(list->firstVisibleIndex(), 40);
  EXPECT_EQ(RowAt({270, 725}), 40);
}

TEST_F(RecyclingListViewSourceTest, RefreshAsksTheShownCellsNotTheSource) {
  source->rows = 30;
  list->ReloadData();
  source->asked.clear();
  list->RefreshVisibleCells();
  EXPECT_TRUE(source->asked.empty());
  int refreshed = 0;
  for (GameObject* c : list->cells()) {
    auto* cell = c->GetComponent<KindCell>();
    EXPECT_EQ(cell->refreshes, c->activeSelf() ? 1 : 0);
    refreshed += cell->refreshes;
  }
  // Five rows of 100 fill the 500 units of the view exactly.
  EXPECT_EQ(refreshed, 5);
}

TEST_F(RecyclingListViewSourceTest, AReloadKeepsThePositionWithinTheNewRowsAndTheDepthStays) {
  source->rows = 100;
  list->ReloadData();
  list->SetContainerLocalZ(220);
  list->JumpToDataIndex(50);
  Frame();
  source->asked.clear();
  list->ReloadData();
  EXPECT_EQ(list->firstVisibleIndex(), 50);
  EXPECT_EQ(source->asked.size(), 5u) << "a reload asks again for every row shown";
  source->rows = 8;
  list->ReloadData();
  Frame();
  // Eight rows are 800 long, so the offset falls from 5000 to 300. Screen y 240 then shows 790, in
  // row 7.
  EXPECT_EQ(RowAt({270, 240}), 7) << "back to the end of the shorter list";
  Drag({270, 300}, {270, 550});
  EXPECT_FLOAT_EQ(list->containerLocalZ(), 220) << "scrolling and reloading keep the container's depth";
}

TEST_F(RecyclingListViewSourceTest, ACellTheListDidNotHandOutIsRefused) {
  auto* stray = GameObject::New("Stray")->AddComponent<Stray>();
  list->SetDataSource(stray);
  list->ReloadData();
  // Neither the null nor the foreign cells may enter the list's own set, or they would later be
  // reused as if made from a template.
  EXPECT_TRUE(list->cells().empty());
  EXPECT_TRUE(engine.logs().Contains("GetCellView gave a cell this list did not hand out"));
}

}  // namespace
}  // namespace ui_test
