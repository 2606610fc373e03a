/*
 * Builds the preference keys for the player's progress and reads or writes them directly in the
 * engine's default store. Scores, song unlocks and ad counts are looked up under a current key and
 * a legacy key, while writes go to the current key alone. The small helpers at the top fix the key
 * spelling, so a getter and its setter must keep building the same text or saved values are lost
 * from view. Some setters also call Save() through SetAndSave. The selected gun id is the one
 * stored value cached here, and it is dropped at each World reset.
 */
#include "save/PlayerDataPrefs.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "save/ProfileStore.h"
#include "util/Locale.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// Empty until the gun id is first used in a World; then the selected id.
std::optional<std::string>& CurrentGun() {
  // A function-local static is built on the first call, so it does not depend on initialisation
  // order between source files. The optional tells "not loaded yet" apart from an id that is
  // loaded but empty.
  static std::optional<std::string> gun;
  return gun;
}

// The constant exists for the side effect of its initialiser, which registers the reset during
// static initialisation, without any explicit call.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { PlayerDataPrefs::ResetRuntimeFields(); });
  return true;
}();

// The parts may view temporaries, such as the string from ModeName, because those live until the
// end of the full expression that contains the call. The result owns its characters.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

std::string ModeName(GameMode mode) { return ToString(mode); }

// The legacy high-score key part L(mode, id).
std::string LegacyScoreId(GameMode mode, std::string_view id) {
  // Both jiver modes give the same text, so an old score counts in either: id "abc" leads to
  // "high_score_-2jiverabc" for both. Modes in the default branch likewise share one old score per
  // id.
  switch (mode) {
    case GameMode::SkipstoneFreePlay:
    case GameMode::TwoJiver:
      return Join({"-2jiver", id});
    case GameMode::FreePlayShottingGame:
      return Join({"shotting-", id});
    case GameMode::CharacterTest:
      return Join({"ctest-", id});
    case GameMode::StoryModeNoteUp:
      return Join({"note-up", id});
    default:
      return std::string(id);
  }
}

// The legacy song key part S(mode, id), as the GameStatic key makers give it.
std::string LegacySongId(GameMode mode, std::string_view id) {
  // Not interchangeable with LegacyScoreId: TwoJiver has its own key maker here, and
  // StoryModeNoteUp falls to the plain id instead of getting a prefix.
  switch (mode) {
    case GameMode::SkipstoneFreePlay:
      return GameStatic::MakeKeyForSkipstoneMode(id);
    case GameMode::FreePlayShottingGame:
      return GameStatic::MakeKeyForShottingGameMode(id);
    case GameMode::CharacterTest:
      return GameStatic::MakeKeyForCharacterTestMode(id, "");
    case GameMode::TwoJiver:
      return GameStatic::MakeKeyForTwoJiverMode(id);
    default:
      return std::string(id);
  }
}

// For example, "high_score_", TwoJiver and "abc" give "high_score_TwoJiver_abc". Renaming an
// enumerator would change ToString's text and so detach the values already saved.
std::string ModeKey(std::string_view prefix, GameMode mode, std::string_view id) {
  return Join({prefix, ModeName(mode), "_", id});
}

// The name comes before the id in the key, the reverse of the parameter order: id "abc" with name
// "bob" gives "unlock_song_CharacterTest_bob_abc".
std::string CharacterTestKey(std::string_view prefix, std::string_view id, std::string_view name) {
  return Join({prefix, "CharacterTest_", name, "_", id});
}

std::string CharacterTestLegacyKey(std::string_view prefix, std::string_view id, std::string_view name) {
  return Join({prefix, GameStatic::MakeKeyForCharacterTestMode(id, name)});
}

// An absent key reads as 0 and so as false; negative values are false too.
bool Flag(std::string_view key) { return Store().GetInt(key, 0) > 0; }

void SetAndSave(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
  Store().Save();
}

// A stored count plus a change, held inside the int range: a damaged or
// edited save near the limit must not wrap to the other sign.
int32_t SaturatingSum(int32_t stored, int64_t change) {
  // The sum is formed in 64 bits and clamped before narrowing: 2147483647 plus 1 stays 2147483647.
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{stored} + change, kLow, kHigh));
}

// This is a global switch, not a per-song test; callers decide which songs it applies to.
bool SongsAreFreeByAds() { return GameConstants::NATUSONG <= 0; }

// Steps 2 and 3 of the unlock test: the new flag at least 1, else the legacy flag above 0.
bool StoredSongUnlock(GameMode mode, std::string_view id) {
  if (Store().GetInt(ModeKey("unlock_song_", mode, id), 0) >= 1) return true;
  return Flag(Join({"unlock_song_", LegacySongId(mode, id)}));
}

}  // namespace

// --- runtime fields ------------------------------------------------------------

std::string& PlayerDataPrefs::currentGunId() {
  // Returns a reference to the cached copy, so assigning through it changes the running selection
  // without storing it. Do not keep the reference across ResetRuntimeFields, which destroys the
  // string.
  if (!CurrentGun()) CurrentGun() = GetCurrentGunId();
  return *CurrentGun();
}

// These values must match the initialisers in the class. A runtime field added there needs a line
// here, or its value carries over into the next World.
void PlayerDataPrefs::ResetRuntimeFields() {
  replayScreenShown = false;
  isFirstHomeVisit = true;
  isFirstLaunchGame = false;
  loginBonusShown = false;
  playerExpKey = "player_exp";
  CurrentGun().reset();
}

// --- best scores -----------------------------------------------------------------

int32_t PlayerDataPrefs::GetHighScore(GameMode mode, std::string_view id) {
  // Takes the maximum, not the sum: 500 under the current key and 800 under the legacy key give
  // 800. With neither stored the result is 0.
  const int32_t current = Store().GetInt(ModeKey("high_score_", mode, id), 0);
  const int32_t legacy = Store().GetInt(Join({"high_score_", LegacyScoreId(mode, id)}), 0);
  return std::max(current, legacy);
}

bool PlayerDataPrefs::UpdateHighScore(GameMode mode, std::string_view id, int32_t score) {
  // The comparison includes the legacy score, so with 500 current and 800 legacy a 700 is rejected
  // and a 900 is stored. A first score of 0 is not stored either.
  if (GetHighScore(mode, id) >= score) return false;
  SetAndSave(ModeKey("high_score_", mode, id), score);
  return true;
}

bool PlayerDataPrefs::IsHighScoreConverted() { return Flag(kHighScoreConvertedKey); }

void PlayerDataPrefs::SetHighScoreConverted(bool converted) {
  Store().SetInt(kHighScoreConvertedKey, converted ? 1 : 0);
}

// --- coins -------------------------------------------------------------------------

int32_t PlayerDataPrefs::GetCoin() { return Store().GetInt(kCoinKey, GameConstants::START_COIN); }

void PlayerDataPrefs::SetCoin(int32_t coins) { Store().SetInt(kCoinKey, coins); }

// With no balance stored, the sum starts from START_COIN, and the write makes that starting amount
// part of the stored balance.
void PlayerDataPrefs::AddCoin(int32_t amount) { SetCoin(SaturatingSum(GetCoin(), amount)); }

// Widens before negating, because the lowest 32-bit integer has no positive counterpart in 32
// bits.
void PlayerDataPrefs::SpendCoin(int32_t amount) { SetCoin(SaturatingSum(GetCoin(), -int64_t{amount})); }

// --- song unlocks and ads ------------------------------------------------------------

bool PlayerDataPrefs::IsSongUnlocked(GameMode mode, std::string_view id, bool freeKind) {
  // The free rule is tested first and writes nothing, so if NATUSONG later rises above 0 the
  // stored flags decide again.
  if (freeKind && SongsAreFreeByAds()) return true;
  return StoredSongUnlock(mode, id);
}

bool PlayerDataPrefs::IsSongUnlocked(GameMode mode, std::string_view id) {
  return IsSongUnlocked(mode, id, true);
}

// Writing 0 clears the current key only; a legacy flag above 0 still makes the song read as
// unlocked.
void PlayerDataPrefs::SetSongUnlocked(GameMode mode, std::string_view id, int32_t value) {
  SetAndSave(ModeKey("unlock_song_", mode, id), value);
}

int32_t PlayerDataPrefs::GetSongAdsWatched(GameMode mode, std::string_view id) {
  const int32_t current = Store().GetInt(ModeKey("ads_song_", mode, id), 0);
  const int32_t legacy = Store().GetInt(Join({"ads_song_", LegacySongId(mode, id)}), 0);
  return std::max(current, legacy);
}

// A count below the legacy one is stored, but GetSongAdsWatched keeps returning the larger legacy
// value.
void PlayerDataPrefs::SetSongAdsWatched(GameMode mode, std::string_view id, int32_t count) {
  SetAndSave(ModeKey("ads_song_", mode, id), count);
}

bool PlayerDataPrefs::IsCharacterTestSongUnlocked(std::string_view id, std::string_view name) {
  // Has no kind parameter, so the free rule covers every character-test song before either stored
  // flag is read.
  if (SongsAreFreeByAds()) return true;
  if (Store().GetInt(CharacterTestKey("unlock_song_", id, name), 0) >= 1) return true;
  return Flag(CharacterTestLegacyKey("unlock_song_", id, name));
}

void PlayerDataPrefs::SetCharacterTestSongUnlocked(std::string_view id, std::string_view name, int32_t value) {
  SetAndSave(CharacterTestKey("unlock_song_", id, name), value);
}

int32_t PlayerDataPrefs::GetCharacterTestSongAdsWatched(std::string_view id, std::string_view name) {
  const int32_t current = Store().GetInt(CharacterTestKey("ads_song_", id, name), 0);
  const int32_t legacy = Store().GetInt(CharacterTestLegacyKey("ads_song_", id, name), 0);
  return std::max(current, legacy);
}

void PlayerDataPrefs::SetCharacterTestSongAdsWatched(std::string_view id, std::string_view name, int32_t count) {
  SetAndSave(CharacterTestKey("ads_song_", id, name), count);
}

bool PlayerDataPrefs::IsSongOptionUnlocked(GameMode mode, std::string_view id) {
  // This key joins its parts with hyphens, so ModeKey, which uses an underscore, cannot build it.
  return Flag(Join({"SongOption-", ModeName(mode), "-", id}));
}

void PlayerDataPrefs::SetSongOptionUnlocked(GameMode mode, std::string_view id, int32_t value) {
  Store().SetInt(Join({"SongOption-", ModeName(mode), "-", id}), value);
}

bool PlayerDataPrefs::IsFavoriteSong(GameMode mode, std::string_view id) {
  return Flag(ModeKey("favorite_song_", mode, id));
}

void PlayerDataPrefs::SetFavoriteSong(GameMode mode, std::string_view id, int32_t value) {
  SetAndSave(ModeKey("favorite_song_", mode, id), value);
}

// --- weeks ---------------------------------------------------------------------------

bool PlayerDataPrefs::IsWeekUnlocked(GameMode mode, std::string_view weekId) {
  // The week id precedes the mode here, as in "WeekUnlock-3-TwoJiver". Unlocked and completed are
  // separate flags; setting one leaves the other alone.
  return Flag(Join({"WeekUnlock-", weekId, "-", ModeName(mode)}));
}

void PlayerDataPrefs::SetWeekUnlocked(GameMode mode, std::string_view weekId, int32_t value) {
  Store().SetInt(Join({"WeekUnlock-", weekId, "-", ModeName(mode)}), value);
}

bool PlayerDataPrefs::IsWeekCompleted(GameMode mode, std::string_view weekId) {
  return Flag(Join({"WeekComplete-", weekId, "-", ModeName(mode)}));
}

void PlayerDataPrefs::SetWeekCompleted(GameMode mode, std::string_view weekId, int32_t value) {
  Store().SetInt(Join({"WeekComplete-", weekId, "-", ModeName(mode)}), value);
}

// --- characters and cosmetics ------------------------------------------------------------

bool PlayerDataPrefs::IsCharacterOwned(std::string_view name) { return Flag(Join({"unlock_char_", name})); }

// Ownership and the prefixed flag of SetCharacterUnlocked live under different keys, and neither
// updates the other.
void PlayerDataPrefs::SetCharacterOwned(std::string_view name, bool owned) {
  SetAndSave(Join({"unlock_char_", name}), owned ? 1 : 0);
}

bool PlayerDataPrefs::IsCharacterUnlocked(std::string_view prefix, std::string_view name) {
  return Flag(Join({prefix, "UnlockCharacter", name}));
}

void PlayerDataPrefs::SetCharacterUnlocked(std::string_view prefix, std::string_view name, int32_t value) {
  Store().SetInt(Join({prefix, "UnlockCharacter", name}), value);
}

engine::Color PlayerDataPrefs::GetNoteColor(std::string_view name) {
  // Each channel defaults on its own, so a name with nothing stored gives opaque white.
  return {Store().GetFloat(Join({"NOTE-Color-R-", name}), 1.0f), Store().GetFloat(Join({"NOTE-Color-G-", name}), 1.0f),
          Store().GetFloat(Join({"NOTE-Color-B-", name}), 1.0f), 1.0f};
}

void PlayerDataPrefs::SetNoteColor(std::string_view name, const engine::Color& colour) {
  // The colour is stored on every slider move, so the keys of a usual theme
  // id are built on the stack rather than on the heap.
  constexpr std::string_view kPrefix = "NOTE-Color-R-";
  std::array<char, 64> key{};
  // The prefix takes 13 of the 64 characters, so names up to 51 characters fit the buffer; longer
  // ones take the allocating path, which writes the same keys.
  if (name.size() > key.size() - kPrefix.size()) {
    Store().SetFloat(Join({"NOTE-Color-R-", name}), colour.r);
    Store().SetFloat(Join({"NOTE-Color-G-", name}), colour.g);
    Store().SetFloat(Join({"NOTE-Color-B-", name}), colour.b);
    return;
  }
  std::copy(kPrefix.begin(), kPrefix.end(), key.begin());
  std::copy(name.begin(), name.end(), key.begin() + kPrefix.size());
  // The view looks into the buffer, so replacing the one channel letter in the loop below turns it
  // into the next key without copying the name again.
  const std::string_view full(key.data(), kPrefix.size() + name.size());
  constexpr size_t kChannel = 11;  // the R of "NOTE-Color-R-"
  for (const auto& [channel, value] : {std::pair{'R', colour.r}, std::pair{'G', colour.g}, std::pair{'B', colour.b}}) {
    key[kChannel] = channel;
    Store().SetFloat(full, value);
  }
}

std::string PlayerDataPrefs::GetCurrentGunId() {
  return Store().GetString(kCurrentGunKey, GameConstants::DEFAULT_GUN_ID);
}

// Updates the store only: once currentGunId() has loaded its copy, that copy stays until it is
// assigned or reset.
void PlayerDataPrefs::SetCurrentGunId(std::string_view id) { Store().SetString(kCurrentGunKey, id); }

void PlayerDataPrefs::SetInUseHero(std::string_view id) { Store().SetString(ProfileStore::kHeroKey, id); }

void PlayerDataPrefs::SetInUseCompanion(std::string_view id) { Store().SetString(ProfileStore::kCompanionKey, id); }

void PlayerDataPrefs::SetInUseOpponent(std::string_view id) { Store().SetString(ProfileStore::kOpponentKey, id); }

// The key comes from a runtime field, so changing playerExpKey redirects this read until the next
// reset.
int32_t PlayerDataPrefs::GetPlayerExp() { return Store().GetInt(playerExpKey, 0); }

// --- counters ------------------------------------------------------------------------------

int32_t PlayerDataPrefs::GetPlayGameCount() { return Store().GetInt(kPlayGameCountKey, 0); }

void PlayerDataPrefs::SetPlayGameCount(int32_t count) { SetAndSave(kPlayGameCountKey, count); }

// Goes through the setter, so each increment also saves; at the top of the int range the count
// stays put.
void PlayerDataPrefs::IncrementPlayGameCount() { SetPlayGameCount(SaturatingSum(GetPlayGameCount(), 1)); }

int32_t PlayerDataPrefs::GetPlaySongCount() { return Store().GetInt(kPlaySongCountKey, 0); }

void PlayerDataPrefs::SetPlaySongCount(int32_t count) { SetAndSave(kPlaySongCountKey, count); }

void PlayerDataPrefs::IncrementPlaySongCount() { SetPlaySongCount(SaturatingSum(GetPlaySongCount(), 1)); }

// --- login bonus ------------------------------------------------------------------------------

int32_t PlayerDataPrefs::GetLoginDay(std::string_view loginBonusId) {
  return Store().GetInt(Join({"login-day-", loginBonusId}), 0);
}

void PlayerDataPrefs::SetLoginDay(std::string_view loginBonusId, int32_t day) {
  Store().SetInt(Join({"login-day-", loginBonusId}), day);
}

bool PlayerDataPrefs::IsLoginBonusClaimed(std::string_view loginBonusId, int32_t day) {
  // The day is part of the key, so every day has its own flag, and SetLoginDay does not clear any
  // of them.
  return Flag(Join({"login-bonus-claimed-reward-", loginBonusId, "-", std::to_string(day)}));
}

void PlayerDataPrefs::SetLoginBonusClaimed(std::string_view loginBonusId, int32_t day, int32_t value) {
  Store().SetInt(Join({"login-bonus-claimed-reward-", loginBonusId, "-", std::to_string(day)}), value);
}

engine::DateTime PlayerDataPrefs::GetLastLoginTime() {
  const std::string text = Store().GetString(kLastLoginKey);
  if (text.empty()) return kMinDateTime;
  return Locale::ParseShortDate(text).value_or(kMinDateTime);
}

void PlayerDataPrefs::SetLastLoginTime(std::string_view text) { Store().SetString(kLastLoginKey, text); }

// --- markers -----------------------------------------------------------------------------------

bool PlayerDataPrefs::CheckEngineVersionUnchanged() {
  const std::string version = engine::Application::version();
  // A mismatch is recorded at once, so asking again in the same run gives true; a caller that
  // needs the answer twice must keep it.
  if (Store().GetString(kEngineVersionKey) == version) return true;
  Store().SetString(kEngineVersionKey, version);
  return false;
}

// GameClock does the storing and defines the key, which kDebugOffsetTimeKey merely aliases.
void PlayerDataPrefs::SetDebugOffsetTime(std::string_view text) { GameClock::StoreDebugOffset(text); }
