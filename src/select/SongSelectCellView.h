#pragma once
// SongSelectCellView: the row view of the song picker's recycling list,
// carrying one SongSelectCell. A refresh asks the cell's list to apply its
// UpdateStateCell to the cell: only the lock, selected and in-use marks
// change; the song and texts stay as the last SetInfo left them.
#include "engine/core/Ref.h"
#include "engine/ui/ListCellView.h"
#include "select/SongSelectCell.h"

class SongSelectCellView : public engine::ListCellView {
  ENGINE_COMPONENT(SongSelectCellView)

 public:
  engine::Ref<SongSelectCell> songSelectCell;

  void RefreshCellView() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
