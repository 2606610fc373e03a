#pragma once
// ListCellView: the base of a row that a RecyclingListView hands out from a
// template and recycles. A list's data source fills the row when it comes
// into view; RefreshCellView is called when the list asks its visible rows
// to refresh themselves without being refilled.
#include "engine/core/Component.h"

namespace engine {

class ListCellView : public Component {
  ENGINE_COMPONENT(ListCellView)

 public:
  // Set by the list view each time it hands the row out.
  int dataIndex = -1;
  int cellIndex = -1;

  virtual void RefreshCellView() {}
};

}  // namespace engine
