/*
 * Reads, tests and resets the player's profile entries through the Get, Set and Delete of its
 * base. Texts pass through ReadText, which supplies the default, and the IsCustom tests compare
 * its result with that same default. The Set...Time methods write cache times as text, and
 * IsStampExpired parses such a text and compares its age with an hour limit. The week unlocks use
 * keys built from the current event, so the same call reaches another entry once the event
 * changes.
 */
#include "save/ProfileStore.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "save/CacheStamp.h"

namespace {

std::string CurrentEventId() { return LevelController::ins ? LevelController::ins->eventId : std::string(); }

}  // namespace

std::string ProfileStore::ReadText(std::string_view key, std::string_view fallback) const {
  // Get can still come back without a value, so the fallback is given a second time and callers
  // receive a plain string.
  return Get<std::string>(key, std::string(fallback)).value_or(std::string(fallback));
}

std::string ProfileStore::GetInUseMap() const { return ReadText(kMapKey, DefaultMap); }
std::string ProfileStore::GetInUseNote() const { return ReadText(kNoteKey, DefaultNote); }
std::string ProfileStore::GetInUseHero() const { return ReadText(kHeroKey, DefaultHero); }
bool ProfileStore::IsCustomHero() const { return GetInUseHero() != DefaultHero; }
std::string ProfileStore::GetInUseOpponent() const { return ReadText(kOpponentKey, DefaultOpponent); }
bool ProfileStore::IsCustomOpponent() const { return GetInUseOpponent() != DefaultOpponent; }
std::string ProfileStore::GetInUseCompanion() const { return ReadText(kCompanionKey, DefaultCompanion); }
bool ProfileStore::IsCustomCompanion() const { return GetInUseCompanion() != DefaultCompanion; }
std::string ProfileStore::GetInUseHealthBar() const { return ReadText(kHealthBarKey, DefaultHealthBar); }
bool ProfileStore::IsCustomHealthBar() const { return GetInUseHealthBar() != DefaultHealthBar; }

// For an event id "e1" this gives "e1current-week-unlock", and the method below
// "current-week-unlock_e1note-up". A change to either spelling would leave the values already
// stored unread.
std::string ProfileStore::CurrentWeekUnlockKey() { return CurrentEventId() + "current-week-unlock"; }
std::string ProfileStore::NoteUpWeekUnlockKey() { return "current-week-unlock_" + CurrentEventId() + "note-up"; }

int32_t ProfileStore::GetCurrentWeekUnlock() const { return Get<int32_t>(CurrentWeekUnlockKey(), 0); }
void ProfileStore::SetCurrentWeekUnlock(int32_t week) { Set(CurrentWeekUnlockKey(), week); }

void ProfileStore::ResetInUseMap() { Delete(kMapKey); }

void ProfileStore::ResetInUseCharacters() {
  // Deleting the keys, rather than storing the defaults, lets the getters fall back to the Default
  // constants.
  Delete(kHeroKey);
  Delete(kOpponentKey);
  Delete(kCompanionKey);
}

void ProfileStore::SetNoteUpWeekUnlock(int32_t week) { Set(NoteUpWeekUnlockKey(), week); }
int32_t ProfileStore::GetNoteUpWeekUnlock() const { return Get<int32_t>(NoteUpWeekUnlockKey(), 0); }

void ProfileStore::SetPlayerName(std::string_view name) { Set(kPlayerNameKey, std::string(name)); }
std::string ProfileStore::GetPlayerName() const { return ReadText(kPlayerNameKey, AnonymousName); }
// A player who enters "Anonymous" counts as having no name, as the stored text then equals the
// fallback.
bool ProfileStore::HasPlayerName() const { return GetPlayerName() != AnonymousName; }

bool ProfileStore::IsStampExpired(std::string_view key, int32_t limitHours, bool whenAbsent) const {
  const std::string text = ReadText(key, "");
  if (text.empty()) return whenAbsent;
  const auto ageHours = CacheStamp::AgeHours(text, engine::WallClock::LocalNow());
  if (!ageHours) {
    engine::Log::Warning("ProfileStore: unreadable cache time \"" + text + "\" under " + std::string(key) +
                         "; it counts as expired");
    return true;
  }
  // With a limit of 24, for example, an age of exactly 24 hours is still current, and one minute
  // more, about 24.02, is expired.
  return *ageHours > limitHours;
}

bool ProfileStore::IsSongDataCacheExpired() const {
  return IsStampExpired(kSongDataCacheKey, GameConstants::NHEXSONG, /*whenAbsent=*/true);
}

void ProfileStore::SetSongDataCacheTime(const engine::DateTime& time) {
  Set(kSongDataCacheKey, engine::FormatInvariantMinute(time));
}

bool ProfileStore::IsSongAssetExpired(std::string_view songId) const {
  return IsStampExpired(std::string(kSongAssetKeyPrefix) + std::string(songId), GameConstants::NHEDD,
                        /*whenAbsent=*/false);
}

void ProfileStore::SetSongAssetTime(std::string_view songId, const engine::DateTime& time) {
  Set(std::string(kSongAssetKeyPrefix) + std::string(songId), engine::FormatInvariantMinute(time));
}

void ProfileStore::DeleteSongAssetTime(std::string_view songId) {
  // After this IsSongAssetExpired returns false for the song, since an absent asset time does not
  // count as expired.
  Delete(std::string(kSongAssetKeyPrefix) + std::string(songId));
}
