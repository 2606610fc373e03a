#pragma once
// PlayerDataPrefs: the player's progress kept in the engine's preference
// store, as a static class (every operation reads or writes the store at once).
//
// Keys. M is the GameMode's enumerator name (ToString), so the same song has
// independent values in every mode:
//   "high_score_" + M + "_" + id          best score (beside the legacy key L)
//   "PlayerCoin"                           coins (GameConstants::START_COIN when absent)
//   "unlock_song_" + M + "_" + id          unlock flag (beside the legacy key S)
//   "ads_song_" + M + "_" + id             rewarded ads watched (beside S)
//   "unlock_song_CharacterTest_" + name + "_" + id, "ads_song_CharacterTest_" + name + "_" + id
//                                          character-test unlocks and ads, beside
//                                          "unlock_song_ctest-" + name + "-" + id and "ads_song_ctest-" ...
//   "favorite_song_" + M + "_" + id, "SongOption-" + M + "-" + id
//   "WeekUnlock-" + weekId + "-" + M, "WeekComplete-" + weekId + "-" + M
//   "unlock_char_" + name, prefix + "UnlockCharacter" + name
//   "NOTE-Color-R-" / "-G-" / "-B-" + name (floats, 1 when absent)
//   "number_time_play_game", "number_time_play_song"
//   "login-day-" + loginBonusId, "login-bonus-claimed-reward-" + loginBonusId + "-" + day
//   "last-time-login", "IsConvertHighScoreOldToNew", "LogCurrentEngineVersion",
//   "current_gun_id" (GameConstants::DEFAULT_GUN_ID when absent), "player_exp",
//   "debug-offset-time",
//   "InUseCharacter", "GF-InUseCharacter", "OP-InUseCharacter" (the in-use
//   skins of the three character roles, ProfileStore's keys; ProfileStore
//   reads them back).
//
// Legacy keys, written by older versions and only read here:
//   L(mode, id), high scores: SkipstoneFreePlay and TwoJiver "-2jiver" + id,
//     FreePlayShottingGame "shotting-" + id, CharacterTest "ctest-" + id,
//     StoryModeNoteUp "note-up" + id, every other mode id.
//   S(mode, id), unlocks and ads: the GameStatic key makers, SkipstoneFreePlay
//     "-2jiver" + id, FreePlayShottingGame "shotting-" + id, CharacterTest
//     "ctest-" + "" + "-" + id (two hyphens), TwoJiver id + "-2jiver", every
//     other mode id.
// They are never written or removed, so an old best score keeps counting in
// the maximum.
//
// Saving. The engine store writes every change through, so nothing set here
// can be lost; Save() (a checkpoint) is called by exactly the operations
// that save at once: UpdateHighScore, SetSongUnlocked, SetSongAdsWatched,
// SetCharacterTestSongUnlocked, SetCharacterTestSongAdsWatched,
// SetFavoriteSong, SetCharacterOwned, SetPlayGameCount, SetPlaySongCount
// (and the two increments through them).
//
// Flags are stored as integers: set when above 0 (the new unlock keys: at
// least 1, the same for integers). Nothing validates its arguments: counters
// take any integer and SpendCoin may leave a negative balance. The increments
// and the coin sums stop at the ends of the int range instead of wrapping.
//
// Runtime fields are process-lived markers that other subsystems share.
// They are never stored; a registered static reset puts them back for each
// World (isFirstHomeVisit true, the others false, the gun id re-read on its
// next use).
#include <cstdint>
#include <string>
#include <string_view>

#include "app/GameMode.h"
#include "engine/core/Math.h"
#include "engine/time/WallClock.h"
#include "util/GameClock.h"

class Song;

class PlayerDataPrefs {
 public:
  PlayerDataPrefs() = delete;

  static constexpr std::string_view kDebugOffsetTimeKey = GameClock::kDebugOffsetTimeKey;
  static constexpr std::string_view kCoinKey = "PlayerCoin";
  static constexpr std::string_view kPlayGameCountKey = "number_time_play_game";
  static constexpr std::string_view kPlaySongCountKey = "number_time_play_song";
  static constexpr std::string_view kLastLoginKey = "last-time-login";
  static constexpr std::string_view kHighScoreConvertedKey = "IsConvertHighScoreOldToNew";
  static constexpr std::string_view kEngineVersionKey = "LogCurrentEngineVersion";
  static constexpr std::string_view kCurrentGunKey = "current_gun_id";

  // The minimum date-time (00:00 on 1 January of year 1), what
  // GetLastLoginTime gives when no readable login date is stored.
  static constexpr engine::DateTime kMinDateTime{1, 1, 1, 0, 0, 0, 1};

  // --- runtime fields ---------------------------------------------------------
  static inline bool replayScreenShown = false;  // the replay panel's paid-or-free choice
  static inline bool isFirstHomeVisit = true;    // cleared by the first home visit of the process
  static inline bool isFirstLaunchGame = false;  // the first launch went straight into a song
  static inline bool loginBonusShown = false;    // the login-bonus popup was shown this process
  static inline std::string playerExpKey = "player_exp";
  // The selected gun id: the stored one (GetCurrentGunId) until written.
  static std::string& currentGunId();

  // --- best scores ------------------------------------------------------------
  // The larger of the new key and the legacy key L(mode, id).
  static int32_t GetHighScore(GameMode mode, std::string_view id);
  // Stores `score` under the new key and saves when it is above
  // GetHighScore; true when stored. Equal or lower writes nothing.
  static bool UpdateHighScore(GameMode mode, std::string_view id, int32_t score);
  static bool IsHighScoreConverted();
  static void SetHighScoreConverted(bool converted);

  // --- coins ------------------------------------------------------------------
  static int32_t GetCoin();
  static void SetCoin(int32_t coins);
  static void AddCoin(int32_t amount);
  static void SpendCoin(int32_t amount);  // no lower bound: callers test the balance

  // --- song unlocks and ads ---------------------------------------------------
  // True for an ALL or BY_ADS song while GameConstants::NATUSONG is 0 or
  // less; otherwise the stored flag (new key at least 1, or S above 0).
  // Defined beside the song (catalogue/Song.cpp), which reads its kind and
  // id and asks the two-value form below.
  static bool IsSongUnlocked(GameMode mode, const Song& song);
  // The same from the song's id and whether its kind is free by ads.
  static bool IsSongUnlocked(GameMode mode, std::string_view id, bool freeKind);
  // The same, with the free rule applying to every song while NATUSONG is 0 or less.
  static bool IsSongUnlocked(GameMode mode, std::string_view id);
  static void SetSongUnlocked(GameMode mode, std::string_view id, int32_t value);
  // The larger of the new key and S(mode, id).
  static int32_t GetSongAdsWatched(GameMode mode, std::string_view id);
  static void SetSongAdsWatched(GameMode mode, std::string_view id, int32_t count);
  static bool IsCharacterTestSongUnlocked(std::string_view id, std::string_view name);
  static void SetCharacterTestSongUnlocked(std::string_view id, std::string_view name, int32_t value);
  static int32_t GetCharacterTestSongAdsWatched(std::string_view id, std::string_view name);
  static void SetCharacterTestSongAdsWatched(std::string_view id, std::string_view name, int32_t count);
  static bool IsSongOptionUnlocked(GameMode mode, std::string_view id);
  static void SetSongOptionUnlocked(GameMode mode, std::string_view id, int32_t value);
  static bool IsFavoriteSong(GameMode mode, std::string_view id);
  static void SetFavoriteSong(GameMode mode, std::string_view id, int32_t value);

  // --- weeks ------------------------------------------------------------------
  static bool IsWeekUnlocked(GameMode mode, std::string_view weekId);
  static void SetWeekUnlocked(GameMode mode, std::string_view weekId, int32_t value);
  static bool IsWeekCompleted(GameMode mode, std::string_view weekId);
  static void SetWeekCompleted(GameMode mode, std::string_view weekId, int32_t value);

  // --- characters and cosmetics -------------------------------------------------
  static bool IsCharacterOwned(std::string_view name);
  static void SetCharacterOwned(std::string_view name, bool owned);
  static bool IsCharacterUnlocked(std::string_view prefix, std::string_view name);
  static void SetCharacterUnlocked(std::string_view prefix, std::string_view name, int32_t value);
  // Red, green and blue as stored (1 each when absent); alpha is always 1
  // and is not stored.
  static engine::Color GetNoteColor(std::string_view name);
  static void SetNoteColor(std::string_view name, const engine::Color& colour);
  static std::string GetCurrentGunId();
  static void SetCurrentGunId(std::string_view id);
  // The in-use skin of a character role: the id stored as given.
  static void SetInUseHero(std::string_view id);
  static void SetInUseCompanion(std::string_view id);
  static void SetInUseOpponent(std::string_view id);
  static int32_t GetPlayerExp();

  // --- counters ---------------------------------------------------------------
  // "number_time_play_game" counts the runs of the app that reached the home
  // screen (the home screen increments it once per process).
  static int32_t GetPlayGameCount();
  static void SetPlayGameCount(int32_t count);
  static void IncrementPlayGameCount();
  static int32_t GetPlaySongCount();
  static void SetPlaySongCount(int32_t count);
  static void IncrementPlaySongCount();

  // --- login bonus --------------------------------------------------------------
  static int32_t GetLoginDay(std::string_view loginBonusId);
  static void SetLoginDay(std::string_view loginBonusId, int32_t day);
  static bool IsLoginBonusClaimed(std::string_view loginBonusId, int32_t day);
  static void SetLoginBonusClaimed(std::string_view loginBonusId, int32_t day, int32_t value);
  // The stored date, read in the locale's short-date form ("MM/dd/yyyy",
  // what the login bonus writes). Absent, empty or unreadable text (say,
  // written under another regional format) counts as no login:
  // kMinDateTime.
  static engine::DateTime GetLastLoginTime();
  static void SetLastLoginTime(std::string_view text);  // stored unchanged

  // --- markers ------------------------------------------------------------------
  // True when the stored version equals the app's version string; otherwise
  // stores the app's version and gives false, so the first run after an
  // install or update sees false once.
  static bool CheckEngineVersionUnchanged();

  // The developer clock offset: a signed count of 100-nanosecond ticks in
  // decimal digits, or "" for none. Stored as given; nothing reads it back.
  static void SetDebugOffsetTime(std::string_view text);

  // Puts the runtime fields back to their initial values (each World does).
  static void ResetRuntimeFields();
};
