#pragma once
// SelectCharacterViewUI: the customisation view of the mode-select screen,
// five buttons that each open one selection list. Every Open* first shows
// the display controller's set (ObjectDisplayController::Show), then opens
// its list (CharacterSelect::Open: tab on, list shown, initialised once).
// Lists stay open until their own Close; opening a second list leaves the
// first open. A missing list or controller is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterResourceCollectionController;
class CharacterSelect;
class CustomObjectListController;
class ListNoteSelect;
class ListSongSelectController;
class MapSelect;
class ObjectDisplayController;

class SelectCharacterViewUI : public engine::Component {
  ENGINE_COMPONENT(SelectCharacterViewUI)

 public:
  engine::Ref<ObjectDisplayController> objectDisplayController;
  engine::Ref<CharacterResourceCollectionController> listHeroes;
  engine::Ref<ListNoteSelect> listNotes;
  engine::Ref<MapSelect> listMaps;
  engine::Ref<ListSongSelectController> listSongs;
  engine::Ref<CustomObjectListController> listHealthBars;

  void OpenListSongs();
  void OpenListMaps();
  void OpenListNotes();
  void OpenListHeroes();
  void OpenListHealthBars();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OpenList(CharacterSelect* list);
};
