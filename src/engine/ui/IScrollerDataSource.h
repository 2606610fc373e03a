#pragma once
// IScrollerDataSource: what a RecyclingListView asks of the list it shows,
// in this order: how many rows there are, how long each row is along the
// list (canvas units), and the cell that shows a row as it comes into view.
//
// GetCellView takes a cell from the list view (RecyclingListView::
// GetCellView with one of the source's cell templates), fills it for
// `dataIndex` and returns it; the list view then places and shows it.
// `cellIndex` is the cell's place among the rows being shown, counted from
// the first of them.
//
// The list view keeps its source as a Ref, so the source is a Component
// (ListCellView and RecyclingListView are game-word free; the source is the
// game's list controller).
namespace engine {

class ListCellView;
class RecyclingListView;

class IScrollerDataSource {
 public:
  virtual ~IScrollerDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView* scroller) = 0;
  virtual float GetCellViewSize(RecyclingListView* scroller, int dataIndex) = 0;
  virtual ListCellView* GetCellView(RecyclingListView* scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
