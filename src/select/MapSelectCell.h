#pragma once
// MapSelectCell: a cell of the map list. Its characterModel is the map id (a
// song id or "default-map"); price, event, ad flag, name and description
// come from the cell template, so every map cell shares them. Its start puts
// a preset sprite on the image without keeping the aspect (the list fits the
// image's height itself) and takes the MapSelect among its parents when no
// list is set.
#include "select/CharacterSelectCell.h"

class MapSelectCell : public CharacterSelectCell {
  ENGINE_COMPONENT(MapSelectCell)

 public:
  void Start() override;
};
