/*
 * Fills and shows the popup of one character, rebuilding its song rows only when the list position
 * changes. Show keeps its own copy of the character before calling BuildRows, which reads the song
 * ids from that copy. Songs come from the level controller, stars from GameStatic and locks from
 * the row class, all read at the moment the rows are built.
 */
#include "modes/charactertest/CharacterDetailUI.h"

#include <vector>

#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "util/UiHelper.h"

void CharacterDetailUI::Show(int characterIndex, const CharacterData& character) {
  // Only the position is compared, so new character data passed under the same index is not taken
  // over.
  if (characterIndex != index) {
    index = characterIndex;
    data = character;
    if (engine::Image* picture = icon.get()) {
      picture->sprite = character.characterIcon;
      UiHelper::FitHeightToSprite(*picture);
    }
    // The player knows the character by its name; the id is the data's key.
    if (engine::Text* name = tName.get()) name->text = character.characterName;
    BuildRows();
  }
  if (engine::GameObject* shown = panel.get()) shown->SetActive(true);
}

void CharacterDetailUI::Hide() {
  if (engine::GameObject* shown = panel.get()) shown->SetActive(false);
}

void CharacterDetailUI::BuildRows() {
  engine::Transform* rows = listSongContainer.get();
  if (!rows) return;
  // At once, so the new rows never share their names with the old ones.
  std::vector<engine::GameObject*> old;
  // The children are gathered first because destroying one shifts the rest: with three rows,
  // removing child 0 would move row 1 to place 0 and a running index would skip it.
  for (int i = 0; i < rows->childCount(); ++i) old.push_back(rows->GetChild(i)->gameObject());
  for (engine::GameObject* row : old) engine::DestroyImmediate(row);

  engine::GameObject* source = songUIPrefab.get();
  const LevelController* level = LevelController::ins.get();
  // The old rows are gone by now, so without a prefab or a level controller the list stays empty.
  if (!source || !level) return;
  for (size_t i = 0; i < data.songIds.size(); ++i) {
    const std::string& songId = data.songIds[i];
    const auto song = level->GetSong(songId);
    if (!song) {
      engine::Log::Warning("Character test: no song " + songId + " for " + data.characterID);
      continue;
    }
    engine::GameObject* copy = engine::Instantiate(*source, rows);
    copy->set_name(songId);
    copy->SetActive(true);
    auto* row = copy->GetComponent<CharacterTestSongUI>();
    if (!row) continue;
    row->SetCurrentCharacter(data);
    const SongUI::LockState lock = CharacterTestSongUI::CharacterLockState(*song, data.characterID);
    // The number is the place in songIds, not a count of rows: if the second of three ids has no
    // song, the rows read 1 and 3.
    row->SetInfo(std::to_string(i + 1), song, GameStatic::getHighScoreStar(songId), lock.adsLeft, false, lock.unlocked,
                 lock.adsNeeded);
  }
}

void CharacterDetailUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(panel);
  map.Remap(tName);
  map.Remap(icon);
  map.Remap(listSongContainer);
  map.Remap(songUIPrefab);
}
