#pragma once
// RecyclingListView: a scrolling list of many rows that keeps cell objects
// only for the rows in view and hands them to the rows that come into view
// as it scrolls.
//
// It sits on an object with a ScrollRect (or is given one) whose content is
// the cell container. A reload sizes the content for its rows (anchored to
// the view's top edge for a vertical list, its left edge for a horizontal
// one, stretched across the other axis) and lays every row out from its
// length alone, without making cells; cells keep their template's size and
// anchors across the list and get their row's length along it.
//
// Two ways to feed it:
//  - A data source (SetDataSource, IScrollerDataSource): rows may differ in
//    length, and each row's cell comes from a template that the source
//    names (GetCellView). ReloadData() asks the source for the rows; cells
//    are made only for the rows at least partly in view. A cell whose row
//    leaves the view goes back, inactive, to the spare cells of its own
//    template, and GetCellView hands a spare of the template asked for
//    before it makes a new one. RefreshVisibleCells calls RefreshCellView
//    on every cell shown, without asking the source again.
//  - A fill function (`dataSource`) with one cell template (`cellTemplate`
//    or `cellTemplateAsset`) and rows of `cellSize`: ReloadData(count)
//    makes up to ceil(view length / (cellSize + spacing)) + 1 cells, and
//    the function fills each cell as its row is shown. RefreshVisibleCells
//    calls the function again for every cell shown.
// The data source, when set, is the one used.
//
// The scroll position is kept over a reload (within the new length), so
// refreshing a list does not jump. ScrollToIndex and JumpToDataIndex move
// to a row; JumpToDataIndex clamps its row to the list (an empty list goes
// to its start) and can ease in and out over a time (unscaled, stepped in
// LateUpdate; a drag, another jump or a scroll cancels it; a time of 0 lands
// at once). With `useSpacing` the gap before the row (the start padding
// before row 0) stays in view above it; the two offsets are fractions of the
// view's length (where in the view the row lands, 0 = the start edge) and of
// the row's length (which point of the row lands there).
//
// A copy (Instantiate) keeps the data source and the fill function as they
// are: set them again on the copy if they refer to the original.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {

class GameObject;
class IScrollerDataSource;
class ListCellView;
class RectTransform;
class ScrollRect;

class RecyclingListView : public Component {
  ENGINE_COMPONENT(RecyclingListView)

 public:
  enum class Direction { Vertical, Horizontal };
  enum class TweenType { immediate, easeInOutQuad };
  // Fills `cell` for row `index`.
  using DataSource = std::function<void(GameObject* cell, int index)>;

  Direction direction = Direction::Vertical;
  float cellSize = 100;  // along the list, canvas units (fill-function rows)
  float spacing = 0;
  float paddingStart = 0;  // before the first cell (top or left)
  float paddingEnd = 0;    // after the last cell
  Ref<ScrollRect> scrollRect;  // defaults to the one on this object
  DataSource dataSource;
  Ref<GameObject> cellTemplate;                 // a live object to copy, or
  std::shared_ptr<Template> cellTemplateAsset;  // a template to build

  // --- data source ------------------------------------------------------------
  // `source` must be a Component (it is kept as a Ref); nullptr clears it.
  void SetDataSource(IScrollerDataSource* source);
  IScrollerDataSource* GetDataSource() const;
  // Rows from the data source (nothing without one).
  void ReloadData();
  // A cell of `cellTemplate` (a live object, usually inactive, kept for the
  // purpose): a spare one of that template, or a new copy under the
  // container. For a data source's GetCellView; nullptr without a template.
  ListCellView* GetCellView(ListCellView* cellTemplate);
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       TweenType tweenType = TweenType::immediate, float tweenTime = 0);
  bool isTweening() const { return tween_.active; }
  // The depth of the cell container (its local z).
  void SetContainerLocalZ(float z);
  float containerLocalZ() const;

  // --- fill function -------------------------------------------------------------
  void ReloadData(int count);

  // --- both ---------------------------------------------------------------------
  // Data source: RefreshCellView on each cell shown; fill function: fills
  // each cell shown again.
  void RefreshVisibleCells();
  // Scrolls so that row `index` sits at the view's start edge (top or
  // left), then `offset` canvas units further, within the content's bounds.
  void ScrollToIndex(int index, float offset = 0);

  int count() const { return static_cast<int>(sizes_.size()); }
  // Rows at least partly inside the view (-1 when the list is empty).
  int firstVisibleIndex() const;
  int lastVisibleIndex() const;
  // The cell showing row `index`, or nullptr.
  GameObject* CellAt(int index) const;
  // Every cell made so far (shown or spare).
  std::vector<GameObject*> cells() const;
  RectTransform* container() const;
  // Content length for the current rows.
  float ContentLength() const;
  // Where row `index` starts along the content, and its length.
  float RowStart(int index) const;
  float RowSize(int index) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  static constexpr int kSpare = -1;
  static constexpr int kClaimed = -2;  // handed out by GetCellView, not yet placed
  struct Cell {
    Ref<GameObject> object;
    Ref<GameObject> source;  // the template it was copied from (data-source cells)
    int index = kSpare;
  };
  struct Window {
    float scrolled = 0;  // distance from the content's start edge to the view's
    float length = 0;    // the view's length along the list
  };
  struct Tween {
    bool active = false;
    float from = 0, to = 0, elapsed = 0, duration = 0;
  };
  bool GetWindow(Window* out) const;
  bool usesDataSource() const { return static_cast<bool>(dataSourceObject_); }
  void Layout(std::vector<float> sizes);
  float stride() const { return std::max(cellSize + spacing, 0.001f); }
  int FirstRowEndingAfter(float position) const;
  int LastRowStartingBefore(float position) const;
  void SizeContent();
  void UpdateCells(bool refill);
  void UpdateFilledCells(bool refill, const Window& win);
  void UpdateSourceCells(bool refill, const Window& win);
  GameObject* MakeCell();
  void Place(GameObject* cell, int index) const;
  void Fill(GameObject* cell, int index);
  void Reload(std::vector<float> sizes);
  float MaxScroll(const Window& win) const;
  // Moves the content to `target` scrolled (within bounds); ScrollTo also
  // stops the scroll rect and updates the cells.
  void MoveContent(float target, const Window& win);
  void ScrollTo(float target, const Window& win);

  std::vector<Cell> cells_;
  std::vector<float> starts_, sizes_;
  Ref<Component> dataSourceObject_;
  Tween tween_;
  int listenerId_ = 0;
};

}  // namespace engine
