/*
 * Keeps the unlock records, song texts and ad flag in the default preference store, and answers
 * questions about songs from the play state's list or the built-in catalogue. The store functions
 * are static and read the store afresh on each call, so no cached copy can go stale. Song lookups
 * go through LevelController::ins and return an empty result while there is none.
 */
#include "app/GameStatic.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/scene/Resources.h"
#include "util/ImageDownloader.h"
#include "util/SafeFileId.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "save/PlayerDataPrefs.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// Empty text gives no parts instead of one empty part, so a first unlock is not stored with a
// leading comma. Otherwise empty parts are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::string Key(std::string_view prefix, std::string_view id) { return std::string(prefix) + std::string(id); }

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameStatic::numberRevival = 0; });
  return true;
}();

}  // namespace

void GameStatic::Awake() { ins = engine::Ref<GameStatic>(this); }

void GameStatic::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gameController);
  map.Remap(listSongController);
}

std::string GameStatic::MakeKeyForSkipstoneMode(std::string_view id) {
  return std::string(PREFIX_TWO_JIVER) + std::string(id);
}

std::string GameStatic::MakeKeyForShottingGameMode(std::string_view id) {
  return std::string(PREFIX_SHOTTING_GAME) + std::string(id);
}

// The character name comes before the song id, the reverse of the parameter order.
std::string GameStatic::MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterName) {
  return std::string(PREFIX_CHARACTER_TEST) + std::string(characterName) + "-" + std::string(songId);
}

std::string GameStatic::MakeKeyForTwoJiverMode(std::string_view id) {
  return std::string(id) + std::string(PREFIX_TWO_JIVER);
}

// With a limit of 3, "a,b,c" plus "d" becomes "b,c,d". Just one entry is dropped per call, so a
// list of five stays at five.
void GameStatic::setLastSongsUnlock(std::string_view songId) {
  const std::vector<std::string> last = SplitAtCommas(Store().GetString(kLastSongsUnlockKey));
  // A negative limit is raised to 0 before the cast; as a size_t it would turn into a huge number
  // and the list would grow without end.
  const size_t limit = static_cast<size_t>(std::max(GameConstants::LAST_SONGS_UNLOCK_LIMIT, 0));
  // At the limit (or past it) the oldest entry makes room for the new one.
  const size_t first = last.size() >= limit && !last.empty() ? 1 : 0;
  std::string value;
  for (size_t i = first; i < last.size(); ++i) value += last[i] + ",";
  value += songId;
  Store().SetString(kLastSongsUnlockKey, value);
  Store().Save();
}

void GameStatic::countTotalNumberSongUnlock() {
  Store().SetInt(kTotalSongsUnlockKey, getTotalNumberSongUnlock() + 1);
  Store().Save();
}

int32_t GameStatic::getTotalNumberSongUnlock() { return Store().GetInt(kTotalSongsUnlockKey, 0); }

int32_t GameStatic::getHighScoreStar(std::string_view songId) {
  return Store().GetInt(Key(kHighScoreStarPrefix, songId), 0);
}

std::shared_ptr<Song> GameStatic::getSongByID(std::string_view songId) const {
  if (!LevelController::ins) return nullptr;
  for (const auto& song : LevelController::ins->listSong)
    if (song && song->id == songId) return song;
  return nullptr;
}

// Returns the row before the locked song, so the last open one is in view: a first locked song at
// index 5 gives 4. The result 0 has several causes (no play state, nothing locked, or a lock at
// index 0 or 1), so it cannot tell a caller that all songs are open.
int GameStatic::getFirstSongLock(GameMode mode) {
  if (!LevelController::ins) return 0;
  const auto& songs = LevelController::ins->listSong;
  for (size_t i = 0; i < songs.size(); ++i)
    if (songs[i] && !PlayerDataPrefs::IsSongUnlocked(mode, *songs[i])) return i == 0 ? 0 : static_cast<int>(i) - 1;
  return 0;
}

bool GameStatic::isRemoveAds() { return Store().GetInt(kRemoveAdsKey, 0) > 0; }

void GameStatic::setRemoveAdsFlag(int value) {
  Store().SetInt(kRemoveAdsKey, value);
  Store().Save();
}

bool GameStatic::hasSongData(std::string_view songId) {
  auto equalsIgnoringCase = [songId](const std::string& id) {
    // The parameters are unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    return std::ranges::equal(id, songId, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  if (auto builtIn = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue)) {
    for (const auto& song : builtIn->listSong) {
      if (song && equalsIgnoringCase(song->id)) return true;
    }
  }
  // The id becomes part of a file name, so it is checked first; a refused id gives false without a
  // file lookup.
  return SafeFileId::IsSafe(songId) && ImageDownloader::isFileExist(std::string(songId) + ".json");
}

void GameStatic::setSongInfo(std::string_view songId, std::string_view text) {
  Store().SetString(Key(kSongInfoPrefix, songId), text);
  Store().Save();
}
