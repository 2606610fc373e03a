#pragma once
// RecyclingListView: a scrolling list of many equal cells that keeps only as
// many cell objects as the view can show, plus one, and hands them to the
// rows that come into view as it scrolls.
//
// It sits on an object with a ScrollRect (or is given one) whose content is
// the cell container. ReloadData(count) sizes the content for `count` cells
// (anchored to the view's top edge for a vertical list, its left edge for a
// horizontal one, stretched across the other axis), makes up to
// ceil(view length / (cellSize + spacing)) + 1 cells from the template (a
// live object, usually an inactive child kept for the purpose, or a
// Template) and calls the data source once for each cell shown. Scrolling
// moves cells that leave the view to the rows that enter it and calls the
// data source for those only; cells keep the template's size and anchors
// across the list and get cellSize along it.
//
// The scroll position is kept over a reload (within the new length), so
// refreshing a list does not jump; ScrollToIndex puts a row at the view's
// start edge. A copy (Instantiate) keeps the data source as it is: set it
// again on the copy if it refers to the original.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

class RecyclingListView : public Component {
  ENGINE_COMPONENT(RecyclingListView)

 public:
  enum class Direction { Vertical, Horizontal };
  // Fills `cell` for row `index`.
  using DataSource = std::function<void(GameObject* cell, int index)>;

  Direction direction = Direction::Vertical;
  float cellSize = 100;  // along the list, canvas units
  float spacing = 0;
  float paddingStart = 0;  // before the first cell (top or left)
  float paddingEnd = 0;    // after the last cell
  Ref<ScrollRect> scrollRect;  // defaults to the one on this object
  DataSource dataSource;
  Ref<GameObject> cellTemplate;                 // a live object to copy, or
  std::shared_ptr<Template> cellTemplateAsset;  // a template to build

  void ReloadData(int count);
  // Calls the data source again for every cell shown.
  void RefreshVisibleCells();
  // Scrolls so that row `index` sits at the view's start edge (top or
  // left), then `offset` canvas units further, within the content's bounds.
  void ScrollToIndex(int index, float offset = 0);

  int count() const { return count_; }
  // Rows at least partly inside the view (-1 when the list is empty).
  int firstVisibleIndex() const;
  int lastVisibleIndex() const;
  // The cell showing row `index`, or nullptr.
  GameObject* CellAt(int index) const;
  // Every cell made so far (shown or spare).
  std::vector<GameObject*> cells() const;
  RectTransform* container() const;
  // Content length for the current count.
  float ContentLength() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Cell {
    Ref<GameObject> object;
    int index = -1;
  };
  struct Window {
    float scrolled = 0;  // distance from the content's start edge to the view's
    float length = 0;    // the view's length along the list
  };
  bool GetWindow(Window* out) const;
  float stride() const { return std::max(cellSize + spacing, 0.001f); }
  int PoolSize(float viewLength) const;
  void SizeContent();
  void UpdateCells(bool refill);
  GameObject* MakeCell();
  void Place(GameObject* cell, int index) const;
  void Fill(GameObject* cell, int index);

  std::vector<Cell> cells_;
  int count_ = 0;
  int listenerId_ = 0;
};

}  // namespace engine
