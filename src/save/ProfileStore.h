#pragma once
// ProfileStore: the player's profile in the preference store, nothing in
// memory. Reached through StoreRegistry::GetProfileStore().
//
// Keys (E is LevelController::ins's eventId at the moment of the call, empty
// outside events or without a play-state object):
//   "MAP-InUseCharacter"        DefaultMap          "NOTE-InUseCharacter"  "default-note"
//   "InUseCharacter"            DefaultHero         "OP-InUseCharacter"    DefaultOpponent
//   "GF-InUseCharacter"         DefaultCompanion    "healthbar-InUseCharacter" DefaultHealthBar
//   E + "current-week-unlock"   int 0               "current-week-unlock_" + E + "note-up"  int 0
//   "PlayerNameKey"             "Anonymous"
//   "CachedSongDataKey"         catalogue cache time
//   "SongAssetKey_" + songId    a song's asset cache time
// The character roles' in-use ids are written through PlayerDataPrefs
// (SetInUseHero, SetInUseCompanion, SetInUseOpponent), the selection screens
// write the others themselves under those keys; this store reads, tests and
// resets them. A stored id equal to its default
// does not count as custom.
//
// Cache times are local time (the callers pass local now; the tests compare
// with local now), stored as "MM/dd/yyyy HH:mm" with the seconds dropped, so
// a catalogue cached at 10:00:30 counts from 10:00. A time is expired when
// its age in fractional hours is strictly greater than GameConstants::NHEXSONG
// (catalogue) or NHEDD (song assets), read at each call. No catalogue time
// counts as expired; no song-asset time does not. A stored time that does not
// read in the exact form counts as expired, with one warning naming the key,
// instead of failing the caller; the next Set...Time replaces it.
//
// Nothing here saves the engine store (it writes every change through).
#include "save/IProfileStore.h"
#include "save/PreferenceStoreBase.h"

class ProfileStore : public PreferenceStoreBase, public IProfileStore {
 public:
  static constexpr std::string_view DefaultMap = "default-map";
  static constexpr std::string_view DefaultHero = "default-bf";
  static constexpr std::string_view DefaultOpponent = "default-op";
  static constexpr std::string_view DefaultCompanion = "default-gf";
  static constexpr std::string_view DefaultHealthBar = "default-health-bar";
  static constexpr std::string_view DefaultNote = "default-note";
  static constexpr std::string_view AnonymousName = "Anonymous";

  static constexpr std::string_view kMapKey = "MAP-InUseCharacter";
  static constexpr std::string_view kNoteKey = "NOTE-InUseCharacter";
  static constexpr std::string_view kHeroKey = "InUseCharacter";
  static constexpr std::string_view kOpponentKey = "OP-InUseCharacter";
  static constexpr std::string_view kCompanionKey = "GF-InUseCharacter";
  static constexpr std::string_view kHealthBarKey = "healthbar-InUseCharacter";
  static constexpr std::string_view kPlayerNameKey = "PlayerNameKey";
  static constexpr std::string_view kSongDataCacheKey = "CachedSongDataKey";
  static constexpr std::string_view kSongAssetKeyPrefix = "SongAssetKey_";

  ProfileStore() = default;

  std::string GetInUseMap() const override;
  std::string GetInUseNote() const override;
  std::string GetInUseHero() const override;
  bool IsCustomHero() const override;
  std::string GetInUseOpponent() const override;
  bool IsCustomOpponent() const override;
  std::string GetInUseCompanion() const override;
  bool IsCustomCompanion() const override;
  std::string GetInUseHealthBar() const override;
  bool IsCustomHealthBar() const override;
  int32_t GetCurrentWeekUnlock() const override;
  void SetCurrentWeekUnlock(int32_t week) override;
  void ResetInUseMap() override;
  void ResetInUseCharacters() override;
  void SetNoteUpWeekUnlock(int32_t week) override;
  int32_t GetNoteUpWeekUnlock() const override;
  void SetPlayerName(std::string_view name) override;
  std::string GetPlayerName() const override;
  bool HasPlayerName() const override;
  bool IsSongDataCacheExpired() const override;
  void SetSongDataCacheTime(const engine::DateTime& time) override;
  bool IsSongAssetExpired(std::string_view songId) const override;
  void SetSongAssetTime(std::string_view songId, const engine::DateTime& time) override;
  void DeleteSongAssetTime(std::string_view songId) override;

  // The week keys for the current event.
  static std::string CurrentWeekUnlockKey();
  static std::string NoteUpWeekUnlockKey();

 private:
  std::string ReadText(std::string_view key, std::string_view fallback) const;
  // Whether the time under `key` is more than `limitHours` old; `whenAbsent`
  // for no (or an empty) time.
  bool IsStampExpired(std::string_view key, int32_t limitHours, bool whenAbsent) const;
};
