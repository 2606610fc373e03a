/*
 * Implements a song's derived values and its access to stored state. File names, coin values and
 * search keys come from the song's own fields, while the map name and the current bundle URL also
 * depend on LevelController's current difficulty, so they can change between calls. Unlocks are
 * integers in the default preference store under keys that end in the song id, and asset expiry
 * lives in the profile store. Changing an id therefore detaches a song from its saved state.
 */
#include "catalogue/Song.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "util/TextUtil.h"

namespace {

// These prefixes are part of saved data: a changed prefix makes unlocks already stored on a device
// unreadable.
constexpr std::string_view kCharacterSwapKey = "IsUnlockChar2";
constexpr std::string_view kNoteUpKey = "unlock-note_up-";


const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The list is written by hand, so a new field is left out of copies until it is added here. The
// icons are shared with the source, not cloned. The folded search names stay empty in a copy until
// UpdateSearchNames runs.
Song::Song(const Song& source)
    : songName(source.songName),
      id(source.id),
      fileId(source.fileId),
      singer(source.singer),
      speedMultipleEasy(source.speedMultipleEasy),
      speedMultiple(source.speedMultiple),
      speedMultipleHard(source.speedMultipleHard),
      speedMultipleHell(source.speedMultipleHell),
      week(source.week),
      weekId(source.weekId),
      myCharacterIcon(source.myCharacterIcon),
      opCharacterIcon(source.opCharacterIcon),
      isDataSwap(source.isDataSwap),
      isSelectBackground(source.isSelectBackground),
      isFastFollow(source.isFastFollow),
      isInstallTime(source.isInstallTime),
      isMappingNote(source.isMappingNote),
      hasVocal(source.hasVocal),
      startTime(source.startTime),
      endTime(source.endTime),
      isIncludeInBuild(source.isIncludeInBuild),
      hasNoteUpMode(source.hasNoteUpMode),
      isFreePlayOnly(source.isFreePlayOnly) {}

Song& Song::operator=(const Song& source) {
  // The copy constructor builds a temporary that is then move-assigned, so assignment follows the
  // same field list and resets the other fields to their defaults instead of keeping them. Without
  // the self check, assigning a song to itself would wipe those fields.
  if (this != &source) *this = Song(source);
  return *this;
}

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline_, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      singer(std::move(singer_)),
      hasVocal(hasVocal_),
      unlock(unlock_),
      IsOnline(isOnline_),
      hasSongData(hasSongData_) {
  // Runs in the body because it reads the members; the parameters have been moved from by now.
  UpdateSearchNames();
}

int32_t Song::GetCoinBonus(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::easy:
      return numCoinBonusEasy;
    case Difficulty::hard:
      return numCoinBonusHard;
    case Difficulty::hell:
      return numCoinBonusHell;
    default:
      return numCoinBonusNormal;
  }
}

std::string Song::GetFileId() const { return fileId.empty() ? id : fileId; }

// With id "song2", an empty fileId and a vocal this gives "song2_Inst"; without a vocal, this and
// GetVoicesFileName both give "song2".
std::string Song::GetInstrumentalFileName() const { return hasVocal ? GetFileId() + "_Inst" : GetFileId(); }

std::string Song::GetVoicesFileName() const { return hasVocal ? GetFileId() + "_Voices" : GetFileId(); }

float Song::GetSpeedMultiple(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::easy:
      return speedMultipleEasy;
    case Difficulty::hard:
      return speedMultipleHard;
    case Difficulty::hell:
      return speedMultipleHell;
    default:
      return speedMultiple;
  }
}

// Only exactly -1 selects the remote price; a stored 0 stays a price of 0.
int32_t Song::GetUnlockCoinCost() const { return numCoinUnlock == -1 ? GameConstants::NCOINUES : numCoinUnlock; }

std::string Song::GetMapName() const { return id + LevelController::GetDifficultyText(LevelController::CurrentDifficulty()); }

std::string Song::AbsoluteAssetBundlePath(Difficulty difficulty) const {
  return songUrlCollection.AbsoluteAssetBundlePath(id, difficulty);
}

void Song::SaveAssetUrl(std::string url, Difficulty difficulty) { songUrlCollection.SaveAssetUrl(std::move(url), difficulty); }

std::string Song::AssetUrl() const { return songUrlCollection.AssetUrl(LevelController::CurrentDifficulty()); }

// Asks about the current difficulty only, so a change of difficulty can change the answer.
bool Song::NeedToDownloadAsset() const { return !isIncludeInBuild && !AssetUrl().empty(); }

bool Song::IsAssetExpired() const { return StoreRegistry::Instance().GetProfileStore().IsSongAssetExpired(id); }

bool Song::CleanAssetCache() const {
  const bool deleted = songUrlCollection.CleanCache(id);
  // The stored time is removed whatever CleanCache returned; the result speaks for the files
  // alone.
  StoreRegistry::Instance().GetProfileStore().DeleteSongAssetTime(id);
  return deleted;
}

void Song::UpdateSearchNames() {
  singerUnicode = TextUtil::FoldVietnamese(singer);
  songNameUnicode = TextUtil::FoldVietnamese(songName);
}

bool Song::IsCharacterSwapUnlocked() const {
  // A switch below 1 turns the lock off for every song, so neither the store nor the default list
  // is consulted.
  if (GameConstants::ISLKSWCH < 1) return true;
  if (engine::PreferenceStore::Default().GetInt(std::string(kCharacterSwapKey) + id, 0) > 0) return true;
  for (const std::string& unlocked : kDefaultSwapUnlockedSongIds)
    if (unlocked == id) return true;
  return false;
}

void Song::UnlockCharacterSwap() const { engine::PreferenceStore::Default().SetInt(std::string(kCharacterSwapKey) + id, 1); }

// IsNoteUpUnlocked and UnlockNoteUp both build their key here, which keeps reads and writes on the
// same entry. FreePlay has no mode prefix, so its unlocks are separate from those of the other
// modes.
std::string Song::NoteUpKey(GameMode mode, std::string_view songId) {
  if (mode == GameMode::FreePlay) return std::string(kNoteUpKey) + std::string(songId);
  return ToString(mode) + "-" + std::string(kNoteUpKey) + std::string(songId);
}

bool Song::IsNoteUpUnlocked(GameMode mode) const {
  if (GameConstants::ISLOCKNTUP < 1) return true;
  return engine::PreferenceStore::Default().GetInt(NoteUpKey(mode, id), 0) > 0;
}

void Song::UnlockNoteUp(GameMode mode) const { engine::PreferenceStore::Default().SetInt(NoteUpKey(mode, id), 1); }

void Song::LogInfo() const {
  engine::Log::Info("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName + " - singer :: " + singer +
                    " - unlock :: " + TrueFalse(unlock) + " - isOnline :: " + TrueFalse(IsOnline) +
                    " - hasSongData :: " + TrueFalse(hasSongData));
}

// The stored unlock is read in save/; the song's side knows which kinds are
// free by ads.
bool PlayerDataPrefs::IsSongUnlocked(GameMode mode, const Song& song) {
  // ALL counts as free by ads too, since it includes that way of unlocking.
  const bool freeKind = song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_ADS;
  return IsSongUnlocked(mode, song.id, freeKind);
}
