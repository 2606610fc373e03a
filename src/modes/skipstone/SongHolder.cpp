/*
 * Fills a list row from the song handed to SetSong, refreshing its saved star count before
 * colouring the marks.
 */
#include "modes/skipstone/SongHolder.h"

#include "modes/skipstone/SongSkipstone.h"

namespace Skipstone {

void SongHolder::SetSong(std::shared_ptr<SongSkipstone> shown) {
  song = std::move(shown);
  UpdateInfo();
}

void SongHolder::UpdateInfo() {
  if (!song) return;
  song->LoadStars();
  // With 2 stars, marks 0 and 1 are active and mark 2 is inactive.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (stars[i]) stars[i]->color = i < song->stars ? activeStars : inactiveStars;
  if (songName) songName->text = song->name;
}

void SongHolder::RemapReferences(const engine::CloneMap& map) {
  map.Remap(songName);
  for (auto& star : stars) map.Remap(star);
}

}  // namespace Skipstone
