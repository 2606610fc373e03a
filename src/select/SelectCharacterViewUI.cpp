/*
 * Sends five button handlers through one shared step, so the display set is always shown before
 * the chosen list opens.
 */
#include "select/SelectCharacterViewUI.h"

#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/ListNoteSelect.h"
#include "engine/core/CloneMap.h"
#include "select/ListSongSelectController.h"
#include "select/MapSelect.h"
#include "ui/ObjectDisplayController.h"

// Takes the common base CharacterSelect, so one body serves five list types. The two checks are
// independent: a missing display controller does not stop the list from opening.
void SelectCharacterViewUI::OpenList(CharacterSelect* list) {
  if (ObjectDisplayController* display = objectDisplayController.get()) display->Show();
  if (list) list->Open();
}

void SelectCharacterViewUI::OpenListSongs() { OpenList(listSongs.get()); }
void SelectCharacterViewUI::OpenListMaps() { OpenList(listMaps.get()); }
void SelectCharacterViewUI::OpenListNotes() { OpenList(listNotes.get()); }
void SelectCharacterViewUI::OpenListHeroes() { OpenList(listHeroes.get()); }
void SelectCharacterViewUI::OpenListHealthBars() { OpenList(listHealthBars.get()); }

// A reference field added to the view needs its own line here, like the six below.
void SelectCharacterViewUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(objectDisplayController);
  map.Remap(listHeroes);
  map.Remap(listNotes);
  map.Remap(listMaps);
  map.Remap(listSongs);
  map.Remap(listHealthBars);
}
