// A grid kept inside its box: full size while its rows and columns fit,
// evenly smaller once they do not, counting only shown cells, and pinned at
// the box's top when its pivot is there.
#include <gtest/gtest.h>

#include "PopupToastTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/GridFitToBox.h"

namespace {

class GridFitToBoxTest : public popup_toast_test::PopupToastTest {
 protected:
  // A 300 x 100 box at the screen centre, its pivot at its top, holding a
  // grid of 100 x 40 cells, `columns` a row, 10 apart.
  GridFitToBox* Box(int columns) {
    return Build([&] {
      engine::GameObject* box = UiObject("Box", nullptr, {300, 100});
      box->rectTransform()->set_pivot({0.5f, 1});
      box->rectTransform()->set_anchoredPosition({0, 50});
      auto* grid = box->AddComponent<engine::GridLayoutGroup>();
      grid->cellSize = {100, 40};
      grid->spacing = {10, 10};
      grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = columns;
      grid->childAlignment = engine::TextAnchor::UpperCenter;
      return box->AddComponent<GridFitToBox>();
    });
  }
};

TEST_F(GridFitToBoxTest, FullSizeWhileTheCellsFitSmallerOnceTheyDoNot) {
  struct Case {
    int columns, cells;
    float scale;
  };
  for (const Case& c : {Case{2, 0, 1}, Case{2, 1, 1}, Case{2, 4, 1},  // two rows of 40 and their gap: 90
                        Case{2, 5, 100.0f / 140},                     // three rows: 140
                        Case{2, 9, 100.0f / 240},                     // five rows: 240
                        Case{3, 3, 300.0f / 320},                     // three columns: 320 wide
                        Case{3, 9, 100.0f / 140}}) {                  // three rows: 140, the tighter
    SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.cells) + " cells");
    EXPECT_FLOAT_EQ(Box(c.columns)->FittingScale(c.cells), c.scale);
  }
}

TEST_F(GridFitToBoxTest, CountsShownCellsAndKeepsItsTopEdge) {
  GridFitToBox* box = Box(2);
  engine::Transform* at = box->transform();
  for (int i = 0; i < 6; ++i) UiObject("Cell", at, {100, 40});
  app.RunFrame();
  EXPECT_FLOAT_EQ(at->localScale().x, 100.0f / 140);
  const engine::Rect shown = engine::RectTransformUtility::ScreenRect(box->gameObject()->rectTransform());
  EXPECT_FLOAT_EQ(shown.yMax(), 530) << "the top edge stays 50 above the centre";

  at->GetChild(5)->gameObject()->SetActive(false);
  at->GetChild(4)->gameObject()->SetActive(false);
  app.RunFrame();
  EXPECT_FLOAT_EQ(at->localScale().x, 1) << "four shown cells fit";
}

}  // namespace
