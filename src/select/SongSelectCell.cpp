/*
 * Turns one Song into the caption, description, icon and id of a picker row.
 */
#include "select/SongSelectCell.h"

#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "select/CharacterSelect.h"
#include "util/UiHelper.h"

std::string SongSelectCell::DescriptionOf(const Song& song) {
  if (song.id == kDefaultSongId) return std::string(kDefaultDescription);
  return "The music of song <color=#FF9800>" + song.songName + "</color> will be used for any other songs!";
}

// The sprite is assigned even when the song has no icon, so a recycled row cannot keep the
// previous song's picture.
void SongSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
  characterDescription = DescriptionOf(song);
  BGSelect = engine::Ref<CharacterSelect>(list);
  if (engine::Image* icon = image.get()) {
    icon->sprite = song.opCharacterIcon;
    UiHelper::FitHeightToSprite(*icon);
  }
  if (engine::Text* caption = text.get())
    caption->text = "Week " + std::to_string(song.week) + std::string(kWeekSeparator) + song.songName;
  characterModel = song.id;
}

void SongSelectCell::RemapReferences(const engine::CloneMap& map) {
  // The base class remaps the references it declares; `text` belongs to this class and needs its
  // own line.
  CharacterSelectCell::RemapReferences(map);
  map.Remap(text);
}
