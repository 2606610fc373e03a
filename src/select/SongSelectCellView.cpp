/*
 * Passes a row refresh on to the list its cell is linked to; without a cell or list nothing
 * happens.
 */
#include "select/SongSelectCellView.h"

#include "engine/core/CloneMap.h"
#include "select/CharacterSelect.h"

void SongSelectCellView::RefreshCellView() {
  SongSelectCell* cell = songSelectCell.get();
  if (!cell) return;
  if (CharacterSelect* list = cell->BGSelect.get()) list->UpdateStateCell(cell);
}

void SongSelectCellView::RemapReferences(const engine::CloneMap& map) { map.Remap(songSelectCell); }
