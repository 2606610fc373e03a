#pragma once
// MapSelectListLoad: fills the map list from the song catalogue. It sits on
// the list's tParentIcon, so the cells it makes (copies of `prefab`, one
// MapSelectCell with an image and a text) are the list's cells.
//
// LoadMapList, started once before the first frame: the default map's cell
// first ("Default Map" and the separator, no icon), then one cell per
// catalogue song flagged isSelectBackground, in catalogue order, waiting one
// fixed step after every catalogue entry (a catalogue of N entries takes N
// steps, whatever is selectable). At the end, when the list has no
// lastCellSelected, the list's OnSelectLastCell selects and uses the cell
// found in use.
//
// A cell's text is singer + "\n-----------\n" + songName; its image shows
// the song's opCharacterIcon fitted to its height, or is hidden without one.
// A cell's object is named after its map id, so a script can press it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class CharacterSelect;
class Song;

class MapSelectListLoad : public engine::Component {
  ENGINE_COMPONENT(MapSelectListLoad)

 public:
  static constexpr const char* kSeparator = "\n-----------\n";

  engine::Ref<CharacterSelect> BGSelect;
  engine::Ref<engine::GameObject> prefab;
  bool isLoadStarted = false;

  void Start() override;
  engine::Routine LoadMapList();
  void AddMapCell(const Song& song);

  void RemapReferences(const engine::CloneMap& map) override;
};
