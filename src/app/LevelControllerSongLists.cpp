// LevelController: the song lists built from the catalogue, their lookups,
// the stage preload and the clearing of cached song assets.
#include <algorithm>
#include <random>
#include <set>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "catalogue/SongData.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "util/RandomUtil.h"

namespace {

// A copy of `songs` without empty entries, so the lists never hold one.
LevelController::SongList CopyOf(const std::shared_ptr<SongData>& data) {
  LevelController::SongList out;
  // A catalogue that is not set gives an empty list, so callers can pass eventSongData or
  // songDataCharacterTest without checking them first.
  if (!data) return out;
  for (const auto& song : data->listSong)
    if (song) out.push_back(song);
  return out;
}

// Keeps the songs for which `keep` is true, in their old order; the first song of a week therefore
// stays first in every list made from it. Each entry is dereferenced unchecked, which relies on
// the lists holding no empty pointers.
template <class Keep>
LevelController::SongList Filter(const LevelController::SongList& songs, Keep keep) {
  LevelController::SongList out;
  for (const auto& song : songs)
    if (keep(*song)) out.push_back(song);
  return out;
}

// Gives at least one part, and keeps empty ones: "a,,b" yields "a", "" and "b". The parts are
// views into `text`, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

// --- building ---------------------------------------------------------------------

void LevelController::PrepareListSong(std::shared_ptr<SongData> data) {
  songData = std::move(data);
  PrepareListSong();
  PrepareListWeeksInfo();
}

void LevelController::PrepareListSong() {
  if (songData) {
    // Must come before OrderAllSongsByWeek, which overwrites Song::week; afterwards the
    // catalogue's own numbers could no longer be read from the songs.
    RememberCatalogueWeeks();
    listAllSong.clear();
    WriteUnlockPrices();
    OrderAllSongsByWeek();
  }
  UpdateListSong();
}

void LevelController::RememberCatalogueWeeks() {
  // Comparing pointers is enough: weeksCatalogue_ keeps its catalogue alive, so a new one cannot
  // turn up at the same address. The same catalogue keeps its remembered weeks through each
  // rebuild.
  if (weeksCatalogue_ != songData) {
    weeksCatalogue_ = songData;
    catalogueWeeks_.clear();
  }
  for (const auto& song : songData->listSong)
    if (song) CatalogueWeek(song);
}

// try_emplace inserts only when the song is missing, so later calls return the first week seen,
// whatever Song::week holds by then. The weak key does not keep a song alive.
int32_t LevelController::CatalogueWeek(const SongPtr& song) {
  // A song met for the first time still carries the catalogue's own week.
  return catalogueWeeks_.try_emplace(song, song->week).first->second;
}

void LevelController::WriteUnlockPrices() const {
  const int32_t spacing = GameConstants::NSBSMUBC;
  // Also guards the modulo and the division below against zero; the prices then stay as they are.
  if (spacing < 1) return;
  const auto& songs = songData->listSong;
  // Starts at 1, so the catalogue's first song keeps its own unlock type and price. Empty entries
  // are skipped but still count as positions.
  for (size_t i = 1; i < songs.size(); ++i) {
    Song* song = songs[i].get();
    if (!song) continue;
    const int32_t index = static_cast<int32_t>(i);
    // With a spacing of 3, songs 3, 6 and 9 cost coins and 1, 2, 4 and 5 are unlocked by ads. With
    // the coin system off, all of them go to ads.
    if (GameConstants::IS_COIN_SYSTEM_ENABLED < 1 || index % spacing != 0) {
      song->unlockType = SongUnlockType::BY_ADS;
      song->numCoinUnlock = 0;
    } else {
      song->unlockType = SongUnlockType::BY_COIN;
      // The first coin song costs NCOINUES and each later one NCIFESNU more. With spacing 3, base
      // 100 and step 50, songs 3, 6 and 9 cost 100, 150 and 200. The division is exact because
      // index is a multiple of spacing here.
      song->numCoinUnlock = GameConstants::NCOINUES + (GameConstants::NCIFESNU * (index - spacing)) / spacing;
    }
  }
}

void LevelController::OrderAllSongsByWeek() {
  const SongList catalogue = CopyOf(songData);
  // Each digit d of "SDWEEKSRT" places catalogue week d - 1 next (0 places
  // week -1; a repeated digit places a week again); the rest follow.
  std::set<int32_t> placed;
  // For example, 312 places catalogue weeks 2, 0 and 1, in that order. One digit reaches no
  // further than week 8, so higher weeks always come with the rest.
  for (char digit : std::to_string(GameConstants::SDWEEKSRT)) {
    // Skips the minus sign of a negative value.
    if (digit < '0' || digit > '9') continue;
    const int32_t week = (digit - '0') - 1;
    for (const auto& song : catalogue)
      if (CatalogueWeek(song) == week) listAllSong.push_back(song);
    placed.insert(week);
  }
  for (const auto& song : catalogue)
    if (!placed.contains(CatalogueWeek(song))) listAllSong.push_back(song);

  // Each run of songs of one catalogue week becomes the next week number.
  if (listAllSong.empty()) return;
  // Compares remembered weeks, since Song::week is being overwritten in this same loop. Catalogue
  // weeks 2, 2, 0, 1 become 0, 0, 1, 2. Only neighbours are compared, so a week split by another
  // one gets a new number for each run.
  int32_t previous = CatalogueWeek(listAllSong.front());
  int32_t number = 0;
  for (const auto& song : listAllSong) {
    const int32_t week = CatalogueWeek(song);
    if (week != previous) ++number;
    previous = week;
    song->week = number;
  }
}

// Leaves currentSongId alone, so after a rebuild the index may name another song or lie past the
// end.
void LevelController::UpdateListSong() {
  switch (gameMode) {
    case GameMode::StoryMode:
      listSong = Filter(listAllSong, [](const Song& s) { return !s.isFreePlayOnly; });
      break;
    case GameMode::StoryModeNoteUp:
      listSong = Filter(listAllSong, [](const Song& s) { return s.hasNoteUpMode && !s.isFreePlayOnly; });
      break;
    case GameMode::FreePlayNoteUp:
      listSong = Filter(listAllSong, [](const Song& s) { return s.hasNoteUpMode; });
      break;
    case GameMode::EventMode:
      // Event and character-test songs do not pass through listAllSong, so they are not renumbered
      // here and keep the order and weeks of their own catalogue.
      listSong = CopyOf(eventSongData);
      break;
    case GameMode::CharacterTest:
      listSong = CopyOf(songDataCharacterTest);
      break;
    default:
      listSong = listAllSong;
      break;
  }
}

void LevelController::ChangeListSongWeek(std::string_view text) {
  if (text.find(':') == std::string_view::npos) {
    engine::Log::Warning("LevelController: ChangeListSongWeek needs \"<week id>:<song ids>\", got \"" +
                         std::string(text) + "\"");
    return;
  }
  const std::vector<std::string_view> parts = Split(text, ':');
  const std::string_view weekId = parts[0];
  SongList named;
  const SongList catalogue = CopyOf(songData);
  // The named songs follow the order of the text, not of the catalogue, and an id given twice is
  // added twice. Anything after a second ":" is ignored.
  for (std::string_view id : Split(parts[1], ',')) {
    auto found = std::ranges::find_if(catalogue, [&](const SongPtr& s) { return s->id == id; });
    if (found != catalogue.end()) named.push_back(*found);
  }

  if (weekId == "all") {
    listSong = std::move(named);
    return;
  }
  auto first = std::ranges::find_if(listSong, [&](const SongPtr& s) { return s->weekId == weekId; });
  if (first == listSong.end()) {
    engine::Log::Warning("LevelController: ChangeListSongWeek found no week \"" + std::string(weekId) +
                         "\" in the song list");
    return;
  }
  // Kept as an index because erasing invalidates the iterator. It stays right since no song before
  // the first match is removed: in a, b, b, c, replacing week b with x inserts at 1 and gives a,
  // x, c. With no named songs the week just disappears.
  const auto position = first - listSong.begin();
  std::erase_if(listSong, [&](const SongPtr& s) { return s->weekId == weekId; });
  listSong.insert(listSong.begin() + position, named.begin(), named.end());
}

bool LevelController::CanUpdateNeedSongInScene(std::string_view sceneName) const {
  if (sceneName == SceneController::SCENE_GAME || sceneName == SceneController::SCENE_GAME_NOTE_UP ||
      sceneName == SceneController::SCENE_GAME_RESULT)
    return false;
  return needUpdateListSong;
}

// --- lookups -----------------------------------------------------------------------

LevelController::SongPtr LevelController::GetCurrentSong() const {
  if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
  return listSong[currentSongId];
}

LevelController::SongPtr LevelController::GetNextSong() const {
  const int next = currentSongId + 1;
  if (next < 0 || next >= static_cast<int>(listSong.size())) return nullptr;
  return listSong[next];
}

LevelController::SongPtr LevelController::GetSong(std::string_view songId) const {
  const int index = IndexOfSong(songId);
  return index < 0 ? nullptr : listSong[index];
}

int LevelController::IndexOfSong(std::string_view songId) const {
  for (size_t i = 0; i < listSong.size(); ++i)
    if (listSong[i]->id == songId) return static_cast<int>(i);
  return -1;
}

// Matches part of an id, unlike IndexOfSong: "song1" also finds "song10" if that comes first, and
// an empty text finds the first song.
int LevelController::GetCurrentSongIndex(std::string_view songId) const {
  for (size_t i = 0; i < listSong.size(); ++i)
    if (listSong[i]->id.find(songId) != std::string::npos) return static_cast<int>(i);
  return -1;
}

LevelController::SongPtr LevelController::SetRandomSong() const {
  // Must precede the distribution: its upper bound is inclusive, and size() - 1 would wrap around
  // on an empty list.
  if (listSong.empty()) return nullptr;
  std::uniform_int_distribution<size_t> pick(0, listSong.size() - 1);
  return listSong[pick(RandomUtil::Generator())];
}

LevelController::SongList LevelController::GetWeekSong(int week) const {
  return Filter(listSong, [week](const Song& s) { return s.week == week; });
}

LevelController::SongList LevelController::GetWeekSong(int week, GameMode mode) const {
  if (mode != GameMode::CharacterTestV2) return GetWeekSong(week);
  return Filter(listSong, [week](const Song& s) { return s.week == week && s.hasVocal; });
}

LevelController::SongList LevelController::GetWeekSong(std::string_view weekId) const {
  return Filter(listSong, [weekId](const Song& s) { return s.weekId == weekId; });
}

LevelController::SongList LevelController::GetWeekSong(std::string_view weekId, GameMode /*mode*/) const {
  return GetWeekSong(weekId);
}

std::string LevelController::GetSongIdKey(std::string_view songId) const {
  if (gameMode == GameMode::FreePlayShottingGame) return GameStatic::MakeKeyForShottingGameMode(songId);
  if (gameMode == GameMode::SkipstoneFreePlay) return GameStatic::MakeKeyForSkipstoneMode(songId);
  return std::string(songId);
}

// --- stage preload -------------------------------------------------------------------

void LevelController::ClearMapPreload() {
  if (mapPreload) engine::Destroy(mapPreload.get());
  mapPreload.reset();
  mapPreloadId.clear();
}

void LevelController::LoadMapData(bool isPlayBgMusic, std::function<void(bool)> cb) {
  const SongList week = GetWeekSong(currentWeek);
  if (!week.empty()) {
    const SongPtr& first = week.front();
    // The id alone is not enough: the stage may have been destroyed elsewhere, and the Ref then
    // reads empty while the id still matches.
    if (first->id != mapPreloadId || !mapPreload) {
      // A load still under way would otherwise finish later and put its stage over the new one. As
      // each call restarts the wait, moving quickly through weeks loads only the last one chosen.
      if (mapPreloadRoutine) StopCoroutine(mapPreloadRoutine);
      ClearMapPreload();
      mapPreloadRoutine = StartCoroutine(LoadMap(first, isPlayBgMusic, std::move(cb)));
      return;
    }
    PlayPreloadedMusic(isPlayBgMusic);
  }
  if (cb) cb(true);
}

// Takes the song and callback by value because the coroutine outlives the caller's locals, and
// listSong may be rebuilt while it waits.
engine::Routine LevelController::LoadMap(SongPtr song, bool isPlayBgMusic, std::function<void(bool)> cb) {
  co_await engine::WaitForSeconds(1);
  bool result = false;
  if (song->isIncludeInBuild) {
    auto request = engine::Resources::LoadAsync<engine::Template>("maps/" + song->id);
    co_await request;
    if (const auto stage = request->asset()) {
      // Built inactive: the stage waits here, unseen and not awake, until a
      // game controller takes it.
      engine::GameObject* built = engine::World::Current()->BuildWithHooksHeld([&] {
        engine::GameObject* root = engine::Instantiate(*stage, transform());
        if (root) root->SetActive(false);
        return root;
      });
      if (built) {
        mapPreload = engine::Ref<engine::GameObject>(built);
        // Set only once a stage exists, so after a failed load the next LoadMapData tries again.
        mapPreloadId = song->id;
        PlayPreloadedMusic(isPlayBgMusic);
        result = true;
      }
    }
  }
  // Cleared before the callback, so a callback that calls LoadMapData again does not stop the
  // routine it is running in.
  mapPreloadRoutine = {};
  if (cb) cb(result);
}

void LevelController::PlayPreloadedMusic(bool isPlayBgMusic) const {
  if (!isPlayBgMusic || !mapPreload || !playStageMusic) return;
  playStageMusic(*mapPreload);
}

bool LevelController::ClearAllCachedSongAssets() { return songData ? songData->CleanAllSongCaches() : true; }
