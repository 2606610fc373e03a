#pragma once
// SelectionMarks: the three marks of a cell in a selection list (locked,
// selected, in use) and the three flags the list last gave it. The list
// decides them and the cell only shows them, so they are independent: a
// locked default cell can show as selected and in use. A missing mark is
// skipped.
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SelectionMarks {
 public:
  engine::Ref<engine::GameObject> gLock;
  engine::Ref<engine::GameObject> gSelect;
  engine::Ref<engine::GameObject> gInUse;
  bool isLock = false;
  bool isSelect = false;
  bool isInUse = false;

  void UpdateStatus(bool locked, bool selected, bool inUse);

 protected:
  // For the cell's RemapReferences.
  void RemapMarks(const engine::CloneMap& map);
};
