/*
 * Shows or hides each mark and then stores the same three flags, so other code can read what was
 * shown.
 */
#include "ui/SelectionMarks.h"

#include "util/SceneObjectUtil.h"

void SelectionMarks::UpdateStatus(bool locked, bool selected, bool inUse) {
  SetShown(gLock, locked);
  SetShown(gSelect, selected);
  SetShown(gInUse, inUse);
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
}

void SelectionMarks::RemapMarks(const engine::CloneMap& map) {
  map.Remap(gLock);
  map.Remap(gSelect);
  map.Remap(gInUse);
}
