#pragma once
// Song: one entry of the song catalogue. The catalogue owns its songs and
// shares them by std::shared_ptr with every list that shows them, so a
// change written into a Song (the play state's renumbered week and unlock
// price) is what every reader sees.
//
// Defaults are those of the parameterless constructor, which also apply to
// every catalogue field that a stored entry leaves out (SongData reads the
// catalogue JSON; its keys are the field names below).
//
// Copies: the copy constructor (and copy assignment) takes the fields from
// songName through endTime only (identity, file id, speeds, vocal flag,
// week, icons, the eight flags, the played window). Everything after keeps
// its default: coin bonuses -1, unlock BY_ADS / -1, the run-time flags, and
// a new URL collection without URLs, so a copy never needs a download.
// Moves keep everything.
//
// Ids enter file paths (bundle files). The path builders give an empty path
// for an id outside SafeFileId's set, and nothing is downloaded or deleted
// then; SongData drops such songs when it loads a catalogue.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "catalogue/SongUnlockType.h"
#include "catalogue/SongUrlCollection.h"

namespace engine {
class Sprite;
}

class Song {
 public:
  static constexpr std::string_view TutorialId = "tutorial";

  std::string songName;  // title shown in lists
  std::string id;      // the song id that preference keys, map names and bundles are built from
  std::string fileId;  // base name of the song's audio files; empty: `id` is used
  std::string singer;  // artist; the week screens show the first song's singer as the week's name
  // Note speed factor per difficulty (speedMultiple: normal and any other value).
  float speedMultipleEasy = 1;
  float speedMultiple = 1;
  float speedMultipleHard = 1;
  float speedMultipleHell = 1;
  // The week number. The catalogue gives its own grouping; the play state
  // writes its renumbered week (0, 1, ... in story order) into it.
  int32_t week = 1;
  std::string weekId;  // the week's id, which keys week progress and names the week's asset pack
  std::shared_ptr<engine::Sprite> myCharacterIcon;  // none when the catalogue names none (or a missing one)
  std::shared_ptr<engine::Sprite> opCharacterIcon;
  bool isDataSwap = false;          // the gameplay core inverts every chart section's must-hit side
  bool isSelectBackground = true;   // the stage may be chosen as a background
  bool isFastFollow = false;        // delivery flag, kept with the record
  bool isInstallTime = false;       // delivery flag, kept with the record
  bool isMappingNote = false;       // kept and copied, not read
  bool hasVocal = true;          // separate instrumental and vocal audio
  float startTime = 0;           // start of the played window, seconds
  float endTime = 0;             // end of the played window, seconds; 0 or less: the audio's end
  bool isIncludeInBuild = true;  // the song's stage ships inside the app
  bool hasNoteUpMode = true;     // playable with rising notes
  bool isFreePlayOnly = false;   // left out of the story lists
  bool isConvertData = false;    // kept with the record, not read
  // Coins for clearing at each difficulty; -1: the song has none of its own.
  int32_t numCoinBonusEasy = -1;
  int32_t numCoinBonusNormal = -1;
  int32_t numCoinBonusHard = -1;
  int32_t numCoinBonusHell = -1;
  // How a locked song is unlocked and its coin price (-1: the remote default
  // price applies). The play state rewrites both when it builds its lists.
  SongUnlockType unlockType = SongUnlockType::BY_ADS;
  int32_t numCoinUnlock = -1;
  // Run-time flags, not in the catalogue. Only the server-song constructor
  // sets the first three; IsOnline: the song needs no local music file.
  bool unlock = false;
  bool IsOnline = false;
  bool hasSongData = true;
  int32_t costAds = 0;          // rewarded ads that unlock the song; nothing sets it
  std::string songNameUnicode;  // accent-folded search keys (UpdateSearchNames)
  std::string singerUnicode;
  std::string bfIconAssetUrl;  // kept with the record, not read
  std::string opIconAssetUrl;
  ::SongUrlCollection songUrlCollection;  // one bundle URL per difficulty

  Song() = default;
  Song(const Song& source);
  Song& operator=(const Song& source);
  Song(Song&&) = default;
  Song& operator=(Song&&) = default;
  // A song built from server data: the defaults, these eight values, then
  // UpdateSearchNames.
  Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
       bool hasSongData, bool hasVocal);

  float GetSpeedMultiple(Difficulty difficulty) const;
  // numCoinUnlock, or the remote default price "NCOINUES" when it is -1.
  int32_t GetUnlockCoinCost() const;
  // id + the play state's current chart suffix ("-easy", "", "-hard" for
  // hard and hell; normal without a play state).
  std::string GetMapName() const;
  // The local file of the downloaded bundle for `difficulty` (see
  // SongUrlCollection); empty for an unsafe id.
  std::string AbsoluteAssetBundlePath(Difficulty difficulty) const;
  void SaveAssetUrl(std::string url, Difficulty difficulty);
  // The bundle URL of the play state's current difficulty (normal without
  // one); empty when there is none.
  std::string AssetUrl() const;
  // Not built in, and AssetUrl() is not empty.
  bool NeedToDownloadAsset() const;
  // The profile store's song-asset expiry ("NHEDD" hours after the stored time).
  bool IsAssetExpired() const;
  const ::SongUrlCollection& SongUrlCollection() const { return songUrlCollection; }
  // Deletes the bundle files of every difficulty with a URL and forgets the
  // song's asset time. False when a file could not be deleted.
  bool CleanAssetCache() const;
  void UpdateSearchNames();
  // The songs whose character swap is free from the start (the swap screen's
  // SwapCharacterSelect::defaultUnlockSongIds).
  static inline const std::vector<std::string> kDefaultSwapUnlockedSongIds{"tutorial", "warmup"};
  // "ISLKSWCH" below 1, or "IsUnlockChar2" + id above 0, or a default-unlock id.
  bool IsCharacterSwapUnlocked() const;
  void UnlockCharacterSwap() const;
  // "ISLOCKNTUP" below 1, or the mode's note-up key above 0:
  // "unlock-note_up-" + id for FreePlay, mode name + "-unlock-note_up-" + id otherwise.
  bool IsNoteUpUnlocked(GameMode mode) const;
  void UnlockNoteUp(GameMode mode) const;
  static std::string NoteUpKey(GameMode mode, std::string_view id);
  // One info line: "id :: ... - fileID :: ... - songName :: ... - singer ::
  // ... - unlock :: True/False - isOnline :: ... - hasSongData :: ...".
  void LogInfo() const;

  // The coin bonus for `difficulty`: easy, hard and hell have their own,
  // every other value takes the normal one. -1 means none of its own.
  int32_t GetCoinBonus(Difficulty difficulty) const;

  // `fileId`, or `id` when it is empty.
  std::string GetFileId() const;
  // The file id + "_Inst" / "_Voices" for a song with a vocal; the bare file
  // id otherwise. Callers check the id (SafeFileId) before it enters a path.
  std::string GetInstrumentalFileName() const;
  std::string GetVoicesFileName() const;
};
