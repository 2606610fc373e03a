/*
 * Builds the map list in a coroutine: Start launches LoadMapList, which hands a made-up default
 * song and then the flagged catalogue songs to AddMapCell. AddMapCell sets a cell's map id and
 * list before passing it to UpdateStateCell. The closing selection waits until the cells have been
 * made.
 */
#include "select/MapSelectListLoad.h"

#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "select/CharacterSelect.h"
#include "select/CharacterSelectCell.h"
#include "select/MapSelect.h"
#include "util/UiHelper.h"

void MapSelectListLoad::Start() {
  // The flag is not cleared in this class, so a second Start adds no duplicate cells.
  if (isLoadStarted) return;
  isLoadStarted = true;
  StartCoroutine(LoadMapList());
}

engine::Routine MapSelectListLoad::LoadMapList() {
  Song defaultMap;
  defaultMap.id = std::string(MapSelect::kDefaultMapId);
  // The name goes into singer because the cell text puts singer first; songName is not set here.
  defaultMap.singer = std::string(MapSelect::kDefaultMapName);
  AddMapCell(defaultMap);

  std::shared_ptr<SongData> catalogue;
  if (LevelController* level = LevelController::ins.get()) catalogue = level->songData;
  if (catalogue) {
    const auto songs = catalogue->listSong;  // a copy: the catalogue may be replaced while this runs
    for (const auto& song : songs) {
      if (song && song->isSelectBackground) AddMapCell(*song);
      co_await engine::WaitForFixedUpdate{};
    }
  }
  // The list is looked up only now, after the waits, and a selection made while the cells were
  // loading is kept.
  if (CharacterSelect* list = BGSelect.get(); list && !list->lastCellSelected) list->OnSelectLastCell();
}

void MapSelectListLoad::AddMapCell(const Song& song) {
  engine::GameObject* source = prefab.get();
  if (!source) return;
  engine::GameObject* copy = engine::Instantiate(*source, transform());
  copy->transform()->set_localPosition({0, 0, 0});
  copy->transform()->set_localEulerAngles({0, 0, 0});
  copy->set_name(song.id);
  copy->SetActive(true);
  auto* cell = copy->GetComponent<CharacterSelectCell>();
  if (!cell) return;
  if (auto* text = copy->GetComponentInChildren<engine::Text>(true))
    text->text = song.singer + kSeparator + song.songName;
  cell->characterModel = song.id;
  cell->BGSelect = BGSelect;
  if (CharacterSelect* list = BGSelect.get()) list->UpdateStateCell(cell);
  if (engine::Image* image = cell->image.get()) {
    if (song.opCharacterIcon) {
      image->sprite = song.opCharacterIcon;
      UiHelper::FitHeightToSprite(*image);
    } else {
      // Only the image's object is switched off.
      image->gameObject()->SetActive(false);
    }
  }
}

void MapSelectListLoad::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BGSelect);
  map.Remap(prefab);
}
