#pragma once
// Small catalogues built in code and a play state created over them, as a
// scene builder would create it (fields set before Awake).
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"

namespace play_state_test {

inline engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// A song of catalogue week `week`, in the week with id "w" + week unless given.
inline std::shared_ptr<Song> MakeSong(std::string id, int week, std::string weekId = {}) {
  auto song = std::make_shared<Song>();
  song->id = std::move(id);
  song->week = week;
  song->weekId = weekId.empty() ? "w" + std::to_string(week) : std::move(weekId);
  song->singer = "singer of " + song->weekId;
  return song;
}

inline std::shared_ptr<SongData> MakeCatalogue(std::vector<std::shared_ptr<Song>> songs) {
  auto data = std::make_shared<SongData>();
  data->listSong = std::move(songs);
  return data;
}

// `perWeek` songs in each of the catalogue weeks 0 .. weeks - 1, named
// "s<week>-<n>", in week order.
inline std::shared_ptr<SongData> MakeWeeks(int weeks, int perWeek) {
  std::vector<std::shared_ptr<Song>> songs;
  for (int w = 0; w < weeks; ++w)
    for (int n = 0; n < perWeek; ++n) songs.push_back(MakeSong("s" + std::to_string(w) + "-" + std::to_string(n), w));
  return MakeCatalogue(std::move(songs));
}

inline std::shared_ptr<WeekRelationship> MakeRelationship(std::string weekId, std::vector<std::string> next,
                                                          std::vector<std::string> canUnlock) {
  auto relationship = std::make_shared<WeekRelationship>();
  relationship->weekId = std::move(weekId);
  relationship->nextWeeksId = std::move(next);
  relationship->nextWeeksIdCanUnlock = std::move(canUnlock);
  return relationship;
}

inline LevelController* MakePlayState(std::shared_ptr<SongData> catalogue,
                                      std::shared_ptr<SongData> events = nullptr) {
  return engine::World::Current()->BuildWithHooksHeld([&] {
    auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
    level->songData = std::move(catalogue);
    level->eventSongData = std::move(events);
    return level;
  });
}

inline std::vector<std::string> Ids(const LevelController::SongList& songs) {
  std::vector<std::string> ids;
  for (const auto& song : songs) ids.push_back(song ? song->id : "<none>");
  return ids;
}

inline std::vector<int> Weeks(const LevelController::SongList& songs) {
  std::vector<int> weeks;
  for (const auto& song : songs) weeks.push_back(song->week);
  return weeks;
}

inline std::string IdOf(const LevelController::SongPtr& song) { return song ? song->id : "<none>"; }

// The stored keys that start with `prefix`.
inline std::vector<std::string> KeysStartingWith(const std::string& prefix) {
  std::vector<std::string> keys;
  for (const auto& key : Store().Keys())
    if (key.rfind(prefix, 0) == 0) keys.push_back(key);
  return keys;
}


}  // namespace play_state_test
