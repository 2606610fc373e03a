/*
 * Tests the same list driven by a fill function: it is given one template, a fixed cell size and a
 * row count, and calls the function whenever a cell takes on a row. The function writes the row's
 * index into the cell and logs it, so a test can see both which rows were filled and which row
 * shows at a screen point. Here the list keeps one cell more than fits the view.
 */
#include "UiTestSupport.h"

#include <map>
#include <set>

#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Remembers which row it was last filled with.
class Row : public Component {
  ENGINE_COMPONENT(Row)

 public:
  // Stays -1 until the fill function runs, which is also what RowAt gives for a miss.
  int index = -1;
};

// A 300 x 500 vertical view (screen y 230..730) with 100-unit rows: five fit,
// so the list keeps six cells.
class RecyclingListViewTest : public UiTest {
 protected:
  RecyclingListView* list = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<int> filled;  // indices the data source saw, in order

  void SetUp() override {
    UiTest::SetUp();
    Image* view = Box("List", nullptr, {300, 500});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->content = NewUIObject("Content", view->transform(), {0, 0})->rectTransform();
    GameObject* tmpl = NewUIObject("RowTemplate", view->transform(), {300, 10});
    tmpl->AddComponent<Image>();
    tmpl->AddComponent<Row>();
    tmpl->SetActive(false);
    list = view->gameObject()->AddComponent<RecyclingListView>();
    // The template is only 10 high, so rows 100 apart come from this value and not from the
    // template.
    list->cellSize = 100;
    list->cellTemplate = tmpl;
    // Must be set before ReloadData, which fills the first cells during the call.
    list->dataSource = [this](GameObject* cell, int index) {
      cell->GetComponent<Row>()->index = index;
      filled.push_back(index);
    };
  }

  // Row index shown under a screen point, via the top raycast hit.
  int RowAt(Vec2 p) {
    GameObject* hit = EventSystem::current().Raycast(p).gameObject.get();
    Row* row = hit ? hit->GetComponent<Row>() : nullptr;
    return row ? row->index : -1;
  }
  std::set<int> ShownRows() const {
    std::set<int> out;
    for (GameObject* c : list->cells())
      if (c->activeSelf()) out.insert(c->GetComponent<Row>()->index);
    return out;
  }
};

TEST_F(RecyclingListViewTest, ThousandRowsMakeOnlyTheCellsThatFitPlusOne) {
  list->ReloadData(1000);
  EXPECT_EQ(list->cells().size(), 6u);
  // Row 5 is filled although it starts at 500, just past the view's end. That is the extra cell,
  // and lastVisibleIndex does not count it.
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FLOAT_EQ(scroll->content->rect().height, 100000);
  Frame();
  EXPECT_EQ(RowAt({270, 720}), 0);
  EXPECT_EQ(RowAt({270, 240}), 4);
  EXPECT_EQ(list->firstVisibleIndex(), 0);
  EXPECT_EQ(list->lastVisibleIndex(), 4);
}

TEST_F(RecyclingListViewTest, ScrollingReusesCellsForTheRowsThatComeIntoView) {
  list->ReloadData(1000);
  Frame();
  filled.clear();
  Drag({270, 300}, {270, 550}, 5);  // 250 units down the list
  EXPECT_EQ(list->cells().size(), 6u) << "no new cells while scrolling";
  // The view now covers 250..750, from the middle of row 2 to the middle of row 7. Rows 0 and 1
  // left, and their two cells took rows 6 and 7.
  EXPECT_EQ(list->firstVisibleIndex(), 2);
  EXPECT_EQ(list->lastVisibleIndex(), 7);
  EXPECT_EQ(ShownRows(), (std::set<int>{2, 3, 4, 5, 6, 7}));
  // Only the rows that entered were filled, each once.
  std::multiset<int> seen(filled.begin(), filled.end());
  EXPECT_EQ(seen, (std::multiset<int>{6, 7}));
  Frame();
  EXPECT_EQ(RowAt({270, 720}), 2);  // rows 2.5 .. 7.5 are in view
  EXPECT_EQ(RowAt({270, 660}), 3);

  filled.clear();
  list->ScrollToIndex(990);
  Frame();
  EXPECT_EQ(list->firstVisibleIndex(), 990);
  // Row 995 starts exactly at the view's end, so it is held by the extra cell and not in view.
  EXPECT_EQ(ShownRows(), (std::set<int>{990, 991, 992, 993, 994, 995}));
  EXPECT_EQ(RowAt({270, 720}), 990);
  list->ScrollToIndex(999);  // clamped: the last row ends at the view's bottom
  Frame();
  EXPECT_EQ(RowAt({270, 240}), 999);
  // The last offset is 100000 - 500 = 99500, so row 995 is the one at the top.
  EXPECT_EQ(RowAt({270, 720}), 995);
}

TEST_F(RecyclingListViewTest, ReloadKeepsThePositionWithinTheNewLengthAndShortListsMakeFewCells) {
  list->ReloadData(1000);
  list->ScrollToIndex(500);
  Frame();
  filled.clear();
  list->ReloadData(1000);
  EXPECT_EQ(list->firstVisibleIndex(), 500);
  EXPECT_EQ(filled.size(), 6u) << "a reload refills every shown cell";
  list->ReloadData(8);
  Frame();
  // The offset falls from 50000 to 800 - 500 = 300, which puts row 7 at the bottom.
  EXPECT_EQ(RowAt({270, 240}), 7) << "scrolled back to the end of the shorter list";
  list->ReloadData(3);
  Frame();
  // Three rows are shorter than the view, so the offset returns to 0 and cells beyond the third
  // row are inactive.
  EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(RowAt({270, 720}), 0);
  EXPECT_EQ(RowAt({270, 300}), -1) << "nothing below the last row";
  list->ReloadData(0);
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_EQ(list->firstVisibleIndex(), -1);
}

TEST_F(RecyclingListViewTest, HorizontalListWithSpacingAndPadding) {
  list->direction = RecyclingListView::Direction::Horizontal;
  list->cellSize = 80;
  list->spacing = 20;
  list->paddingStart = 10;
  list->ReloadData(50);  // view 300 wide: ceil(300 / 100) + 1 = 4 cells
  EXPECT_EQ(list->cells().size(), 4u);
  // Only the list's direction was set: the reload passes it on to the scroll rect's axes.
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  Frame();
  // The view's left edge is at screen x 120. A step is 80 + 20 = 100, so the gap after row 0 spans
  // 210..230 and row 1 begins at 230.
  EXPECT_EQ(RowAt({120 + 15, 480}), 0);   // row 0 spans x 130..210
  EXPECT_EQ(RowAt({120 + 5, 480}), -1);   // the padding
  EXPECT_EQ(RowAt({120 + 100, 480}), -1); // the spacing
  EXPECT_EQ(RowAt({120 + 125, 480}), 1);
  list->ScrollToIndex(10);
  Frame();
  // Row 10 starts at 10 + 10 * 100 = 1010 and lands on the view's left edge, without the gap
  // before it.
  EXPECT_EQ(RowAt({125, 480}), 10);
}

}  // namespace
}  // namespace ui_test
