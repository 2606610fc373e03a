/*
 * Loads the songs in Start, then clones one row per song and hands each clone its song to display.
 */
#include "modes/skipstone/SongManager.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "modes/skipstone/SongHolder.h"
#include "modes/skipstone/SongSkipstone.h"

namespace Skipstone {

void SongManager::Start() {
  songs = engine::Resources::LoadAll<SongSkipstone>(kSongsFolder);
  engine::Log::Info("Skipstone song list: " + std::to_string(songs.size()) + " songs");
  // The songs stay loaded and counted in the log even without a template or a parent for the rows.
  if (!songHolderPrefab || !contentHolder) return;
  for (const auto& song : songs) {
    engine::GameObject* row = engine::Instantiate(*songHolderPrefab, contentHolder.get());
    row->SetActive(true);
    if (auto* holder = row->GetComponent<SongHolder>()) holder->SetSong(song);
  }
}

void SongManager::RemapReferences(const engine::CloneMap& map) {
  map.Remap(songHolderPrefab);
  map.Remap(contentHolder);
}

}  // namespace Skipstone
