// The progress store: its key scheme over every mode (new and legacy keys),
// the defaults of an empty store, unlock rules and the per-world markers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/PlayerDataPrefs.h"
#include "save/ProfileStore.h"
#include "save/StoreRegistry.h"

using engine::PreferenceStore;

namespace {

// Checks the player's saved progress by calling PlayerDataPrefs and comparing the result with the
// raw keys in the preference store, or by planting raw keys and reading them through
// PlayerDataPrefs. Store() fetches the default store at each call, so it follows the
// HeadlessEngine that is alive at that moment; nearly every test makes one per case to start
// without keys. Besides the stored keys, the results depend on GameConstants::NATUSONG, which
// decides whether songs are free, and on fields held in memory, which start afresh with each
// engine. The last test crosses over to the profile store, which reads what is written here.
PreferenceStore& Store() { return PreferenceStore::Default(); }

// The table below spells this id out inside its legacy keys, so the two must change together.
constexpr const char* kId = "song7";

// Per mode: the enumerator name in the new keys, and the legacy key parts
// L (high scores) and S (unlocks and ads) that older versions wrote.
struct ModeKeys {
  GameMode mode;
  const char* name;
  const char* legacyScore;  // "high_score_" + this
  const char* legacySong;   // "unlock_song_" / "ads_song_" + this
};

// The legacy parts are irregular and cannot be derived from the mode name. TwoJiver reads its old
// score from high_score_-2jiversong7 but its old unlock from unlock_song_song7-2jiver. Many modes
// share plain song7, so one legacy value shows up in several of them, while the new keys keep the
// modes apart. The double hyphen in ctest--song7 is the form ctest-character-song with an empty
// character.
const ModeKeys kModes[] = {
    {GameMode::FreePlay, "FreePlay", "song7", "song7"},
    {GameMode::StoryMode, "StoryMode", "song7", "song7"},
    {GameMode::EventMode, "EventMode", "song7", "song7"},
    {GameMode::Challenge, "Challenge", "song7", "song7"},
    {GameMode::SkipstoneFreePlay, "SkipstoneFreePlay", "-2jiversong7", "-2jiversong7"},
    {GameMode::FreePlayShottingGame, "FreePlayShottingGame", "shotting-song7", "shotting-song7"},
    {GameMode::CharacterTest, "CharacterTest", "ctest-song7", "ctest--song7"},
    {GameMode::FreePlayNoteUp, "FreePlayNoteUp", "song7", "song7"},
    {GameMode::StoryModeNoteUp, "StoryModeNoteUp", "note-upsong7", "song7"},
    {GameMode::TwoJiver, "TwoJiver", "-2jiversong7", "song7-2jiver"},
    {GameMode::Food, "Food", "song7", "song7"},
    {GameMode::CharacterTestV2, "CharacterTestV2", "song7", "song7"},
    {GameMode::FreePlayLandscape, "FreePlayLandscape", "song7", "song7"},
    {GameMode::FreePlayNoteUpLandscape, "FreePlayNoteUpLandscape", "song7", "song7"},
};

// Prefix, mode name, underscore, id: high_score_ with Food gives high_score_Food_song7.
std::string NewKey(const char* prefix, const ModeKeys& m) { return std::string(prefix) + m.name + "_" + kId; }

TEST(PlayerDataPrefsTest, HighScoresReadTheLegacyKeyAndWriteOnlyTheNewOne) {
  for (const ModeKeys& m : kModes) {
    SCOPED_TRACE(m.name);
    // Modes share legacy keys, so a store kept across the loop would let one mode's values answer
    // for the next.
    engine::testing::HeadlessEngine app;
    const std::string legacy = std::string("high_score_") + m.legacyScore;
    const std::string current = NewKey("high_score_", m);
    Store().SetInt(legacy, 500);

    EXPECT_EQ(PlayerDataPrefs::GetHighScore(m.mode, kId), 500);
    // Above the new key's 0 but not above the legacy best: refused, nothing written.
    EXPECT_FALSE(PlayerDataPrefs::UpdateHighScore(m.mode, kId, 400));
    EXPECT_FALSE(Store().HasKey(current));

    // 600 beats the legacy 500, so it is accepted and goes to the new key. The legacy key keeps
    // 500, and the reader then has to report 600 although both keys exist.
    EXPECT_TRUE(PlayerDataPrefs::UpdateHighScore(m.mode, kId, 600));
    EXPECT_EQ(Store().GetInt(current, -1), 600);
    EXPECT_EQ(Store().GetInt(legacy, -1), 500);
    EXPECT_EQ(PlayerDataPrefs::GetHighScore(m.mode, kId), 600);

    // Equalling the best score is no new record, so the update is refused.
    EXPECT_FALSE(PlayerDataPrefs::UpdateHighScore(m.mode, kId, 600));
    EXPECT_EQ(Store().GetInt(current, -1), 600);
  }
}

TEST(PlayerDataPrefsTest, UnlocksAndAdsReadTheLegacySongKeyAndWriteTheNewOne) {
  for (const ModeKeys& m : kModes) {
    SCOPED_TRACE(m.name);
    engine::testing::HeadlessEngine app;
    GameConstants::NATUSONG = 3;  // songs are not free: the stored flags decide

    // Locked at first, so the unlock seen below can only come from the legacy flag.
    EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(m.mode, kId));
    Store().SetInt(std::string("unlock_song_") + m.legacySong, 1);
    EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(m.mode, kId));

    // With no new key present, the count comes from the legacy one.
    Store().SetInt(std::string("ads_song_") + m.legacySong, 2);
    EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(m.mode, kId), 2);
    // From here on the new key holds 5 and the legacy key still 2; the reader must prefer the new
    // one.
    PlayerDataPrefs::SetSongAdsWatched(m.mode, kId, 5);
    EXPECT_EQ(Store().GetInt(NewKey("ads_song_", m), -1), 5);
    EXPECT_EQ(PlayerDataPrefs::GetSongAdsWatched(m.mode, kId), 5);

    // With the legacy flag gone, the last check can only succeed through the new key.
    Store().DeleteKey(std::string("unlock_song_") + m.legacySong);
    PlayerDataPrefs::SetSongUnlocked(m.mode, kId, 1);
    EXPECT_EQ(Store().GetInt(NewKey("unlock_song_", m), -1), 1);
    EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(m.mode, kId));
  }
}

// Every other keyed flag: the operation writes exactly this key, and the
// reader follows the stored value (set above 0).
TEST(PlayerDataPrefsTest, FlagOperationsUseTheirKeys) {
  // The set and read functions of a case must name the same ids, and the key is the full text
  // expected in the store.
  struct Case {
    const char* key;
    std::function<void()> set;
    std::function<bool()> read;
  };
  // The keys follow no common pattern, and stored saves depend on their exact spelling.
  // MAP-UnlockCharacterstage2 joins its prefix, a fixed word and the id without a separator; the
  // week keys put the id before the mode; the character-test key puts the character before the
  // song, although the call takes the song first.
  const Case cases[] = {
      {"favorite_song_Food_s1", [] { PlayerDataPrefs::SetFavoriteSong(GameMode::Food, "s1", 1); },
       [] { return PlayerDataPrefs::IsFavoriteSong(GameMode::Food, "s1"); }},
      {"SongOption-TwoJiver-s1", [] { PlayerDataPrefs::SetSongOptionUnlocked(GameMode::TwoJiver, "s1", 1); },
       [] { return PlayerDataPrefs::IsSongOptionUnlocked(GameMode::TwoJiver, "s1"); }},
      {"WeekUnlock-w2-StoryModeNoteUp", [] { PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryModeNoteUp, "w2", 1); },
       [] { return PlayerDataPrefs::IsWeekUnlocked(GameMode::StoryModeNoteUp, "w2"); }},
      {"WeekComplete-w2-StoryMode", [] { PlayerDataPrefs::SetWeekCompleted(GameMode::StoryMode, "w2", 1); },
       [] { return PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "w2"); }},
      {"unlock_char_pico", [] { PlayerDataPrefs::SetCharacterOwned("pico", true); },
       [] { return PlayerDataPrefs::IsCharacterOwned("pico"); }},
      {"MAP-UnlockCharacterstage2", [] { PlayerDataPrefs::SetCharacterUnlocked("MAP-", "stage2", 1); },
       [] { return PlayerDataPrefs::IsCharacterUnlocked("MAP-", "stage2"); }},
      {"login-bonus-claimed-reward-cal1-3", [] { PlayerDataPrefs::SetLoginBonusClaimed("cal1", 3, 1); },
       [] { return PlayerDataPrefs::IsLoginBonusClaimed("cal1", 3); }},
      {"unlock_song_CharacterTest_bf_s1", [] { PlayerDataPrefs::SetCharacterTestSongUnlocked("s1", "bf", 1); },
       [] { return PlayerDataPrefs::IsCharacterTestSongUnlocked("s1", "bf"); }},
      {"IsConvertHighScoreOldToNew", [] { PlayerDataPrefs::SetHighScoreConverted(true); },
       [] { return PlayerDataPrefs::IsHighScoreConverted(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::testing::HeadlessEngine app;
    GameConstants::NATUSONG = 1;  // character-test songs are not free
    EXPECT_FALSE(c.read());
    c.set();
    // Comparing the whole key list also catches a second key written along the way.
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{c.key});
    EXPECT_EQ(Store().GetInt(c.key, -1), 1);
    EXPECT_TRUE(c.read());
    // The key still exists but holds 0, so the reader must go by the value and not by the key's
    // presence.
    Store().SetInt(c.key, 0);
    EXPECT_FALSE(c.read());
  }
}

TEST(PlayerDataPrefsTest, CharacterTestLegacyKeysCarryTheCharacterName) {
  engine::testing::HeadlessEngine app;
  GameConstants::NATUSONG = 1;
  // The legacy form is ctest, character, song, joined by hyphens. Only bf has such a key here, so
  // gf must stay locked.
  Store().SetInt("unlock_song_ctest-bf-s1", 1);
  Store().SetInt("ads_song_ctest-bf-s1", 4);
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterTestSongUnlocked("s1", "bf"));
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterTestSongUnlocked("s1", "gf"));
  EXPECT_EQ(PlayerDataPrefs::GetCharacterTestSongAdsWatched("s1", "bf"), 4);
  // The new key takes 6 while the legacy one still holds 4, and the reader must then return 6.
  PlayerDataPrefs::SetCharacterTestSongAdsWatched("s1", "bf", 6);
  EXPECT_EQ(Store().GetInt("ads_song_CharacterTest_bf_s1", -1), 6);
  EXPECT_EQ(PlayerDataPrefs::GetCharacterTestSongAdsWatched("s1", "bf"), 6);

  GameConstants::NATUSONG = 0;  // free songs: every character's copy is open
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterTestSongUnlocked("s1", "gf"));
}

TEST(PlayerDataPrefsTest, AnEmptyStoreGivesTheDefaults) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(PlayerDataPrefs::GetHighScore(GameMode::FreePlay, kId), 0);
  // A player without a stored balance starts with 100 coins, not 0.
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 100);
  EXPECT_EQ(PlayerDataPrefs::GetNoteColor("note-a"), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(PlayerDataPrefs::GetCurrentGunId(), "gun-1");
  // GetCurrentGunId and currentGunId are two sources, the stored id and the one held in memory; on
  // an empty store both give the default.
  EXPECT_EQ(PlayerDataPrefs::currentGunId(), "gun-1");
  EXPECT_EQ(PlayerDataPrefs::GetLastLoginTime(), PlayerDataPrefs::kMinDateTime);
  EXPECT_EQ(PlayerDataPrefs::GetPlayGameCount(), 0);
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("cal1"), 0);
  EXPECT_EQ(PlayerDataPrefs::GetPlayerExp(), 0);
  EXPECT_TRUE(Store().Keys().empty()) << "reading writes nothing";
}

TEST(PlayerDataPrefsTest, CoinsHaveNoLowerBound) {
  engine::testing::HeadlessEngine app;
  // The default balance counts: 100 + 25 = 125 is stored, although no balance was there before.
  PlayerDataPrefs::AddCoin(25);
  EXPECT_EQ(Store().GetInt("PlayerCoin", -1), 125);
  PlayerDataPrefs::SetCoin(30);
  // 30 - 50 gives -20, which is stored as it is. Spending does not check the balance, so that is
  // up to the caller.
  PlayerDataPrefs::SpendCoin(50);
  EXPECT_EQ(Store().GetInt("PlayerCoin", 0), -20);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), -20);
}

TEST(PlayerDataPrefsTest, FreeSongsDependOnTheUnlockTypeWhileAdsUnlockNothing) {
  engine::testing::HeadlessEngine app;
  // The checks below hold only while songs are free, and other tests change this value, so it is
  // confirmed first.
  ASSERT_EQ(GameConstants::NATUSONG, 0);
  // Only the id and the unlock type are set, the two things these cases vary or look up.
  auto song = [](SongUnlockType type) {
    Song s;
    s.id = kId;
    s.unlockType = type;
    return s;
  };
  EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, song(SongUnlockType::ALL)));
  EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, song(SongUnlockType::BY_ADS)));
  // Free songs do not cover coin and event songs: those need a stored flag.
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, song(SongUnlockType::BY_COIN)));
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, song(SongUnlockType::BY_EVENT)));
  // The id form knows no type: every song is free.
  EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, kId));

  // The flag of one mode opens the coin song in that mode; the same song in story mode stays
  // locked.
  Store().SetInt(std::string("unlock_song_FreePlay_") + kId, 1);
  EXPECT_TRUE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, song(SongUnlockType::BY_COIN)));
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::StoryMode, song(SongUnlockType::BY_COIN)))
      << "each mode has its own flag";

  // With a value other than 0, an ads song is no longer free. Story mode has no stored flag for
  // it, so it reads as locked.
  GameConstants::NATUSONG = 2;
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::StoryMode, song(SongUnlockType::BY_ADS)));
}

TEST(PlayerDataPrefsTest, NoteColoursKeepRgbAndReadOpaque) {
  engine::testing::HeadlessEngine app;
  // The alpha of 0.1 is dropped on writing and comes back as 1. The other three values are exact
  // in binary, so the comparison of the whole colour needs no tolerance.
  PlayerDataPrefs::SetNoteColor("n1", {0.25f, 0.5f, 0.75f, 0.1f});
  EXPECT_FLOAT_EQ(Store().GetFloat("NOTE-Color-R-n1", 0), 0.25f);
  EXPECT_FLOAT_EQ(Store().GetFloat("NOTE-Color-G-n1", 0), 0.5f);
  EXPECT_FLOAT_EQ(Store().GetFloat("NOTE-Color-B-n1", 0), 0.75f);
  EXPECT_EQ(Store().Keys().size(), 3u) << "alpha is not stored";
  EXPECT_EQ(PlayerDataPrefs::GetNoteColor("n1"), engine::Color(0.25f, 0.5f, 0.75f, 1));
}

TEST(PlayerDataPrefsTest, CountersIncrementTheStoredValue) {
  engine::testing::HeadlessEngine app;
  PlayerDataPrefs::SetPlayGameCount(4);
  // This counter steps from the stored 4 to 5, while the song counter has no key yet and counts
  // from 0.
  PlayerDataPrefs::IncrementPlayGameCount();
  PlayerDataPrefs::IncrementPlaySongCount();
  PlayerDataPrefs::IncrementPlaySongCount();
  EXPECT_EQ(Store().GetInt("number_time_play_game", 0), 5);
  EXPECT_EQ(Store().GetInt("number_time_play_song", 0), 2);
  PlayerDataPrefs::SetLoginDay("cal1", 6);
  EXPECT_EQ(Store().GetInt("login-day-cal1", 0), 6);
}

// A damaged or edited save can hold a count at the end of the int range; a
// step past it stays at the end instead of wrapping to the other sign.
TEST(PlayerDataPrefsTest, CountersAndCoinsStopAtTheEndsOfTheIntRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Each case gives the value to start from and the value that must remain after its step has run
  // twice.
  struct Case {
    const char* name;
    const char* key;
    int32_t stored;
    std::function<void()> step;
    int32_t expected;
  };
  // The two cases that pass kMin are the awkward ones. Adding it to kMin would give twice the
  // lowest value, so the result stays at kMin. Spending it from 0 means adding 2147483648, one
  // more than kMax, and kMin has no positive counterpart in 32 bits, so negating the amount first
  // would already overflow.
  const Case cases[] = {
      {"play game at max", "number_time_play_game", kMax, [] { PlayerDataPrefs::IncrementPlayGameCount(); }, kMax},
      {"play game below max", "number_time_play_game", kMax - 1, [] { PlayerDataPrefs::IncrementPlayGameCount(); },
       kMax},
      {"play song at max", "number_time_play_song", kMax, [] { PlayerDataPrefs::IncrementPlaySongCount(); }, kMax},
      {"coins added at max", "PlayerCoin", kMax - 5, [] { PlayerDataPrefs::AddCoin(10); }, kMax},
      {"coins added from min", "PlayerCoin", kMin, [] { PlayerDataPrefs::AddCoin(kMin); }, kMin},
      {"coins spent at min", "PlayerCoin", kMin + 5, [] { PlayerDataPrefs::SpendCoin(10); }, kMin},
      {"coins spent by min", "PlayerCoin", 0, [] { PlayerDataPrefs::SpendCoin(kMin); }, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    Store().SetInt(c.key, c.stored);
    // The step runs twice so that the end is both reached and pushed against: from kMax - 1 the
    // first step lands exactly on kMax and the second has to stay there.
    c.step();
    c.step();
    EXPECT_EQ(Store().GetInt(c.key, 0), c.expected);
  }
}

TEST(PlayerDataPrefsTest, LastLoginReadsTheShortDateAndAnythingElseAsNoLogin) {
  struct Case {
    const char* stored;
    engine::DateTime expected;
  };
  // The month comes first, so 03/05/2024 is 5 March. 13/45/2024 has the right shape, but its month
  // and day do not exist, so it counts as no login just as plain garbage does.
  const Case cases[] = {
      {"03/05/2024", {2024, 3, 5, 0, 0, 0}},
      {"", PlayerDataPrefs::kMinDateTime},
      {"2024-03-05", PlayerDataPrefs::kMinDateTime},  // another regional form
      {"13/45/2024", PlayerDataPrefs::kMinDateTime},
      {"garbage", PlayerDataPrefs::kMinDateTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::testing::HeadlessEngine app;
    PlayerDataPrefs::SetLastLoginTime(c.stored);
    // The text is stored unchecked, and it is judged only when it is read.
    EXPECT_EQ(Store().GetString("last-time-login", "?"), c.stored);
    const engine::DateTime read = PlayerDataPrefs::GetLastLoginTime();
    EXPECT_EQ(read.ToUnixSeconds(), c.expected.ToUnixSeconds());
  }
}

TEST(PlayerDataPrefsTest, EngineVersionChangeIsReportedOnce) {
  engine::testing::HeadlessEngine app;
  engine::Platform::Get().appVersion = "2.0.0";
  // An empty store counts as a change. The check also has a side effect: it records the current
  // version, so asking again gives true.
  EXPECT_FALSE(PlayerDataPrefs::CheckEngineVersionUnchanged());
  EXPECT_EQ(Store().GetString("LogCurrentEngineVersion"), "2.0.0");
  EXPECT_TRUE(PlayerDataPrefs::CheckEngineVersionUnchanged());

  engine::Platform::Get().appVersion = "2.1.0";
  // Only the first call after a change returns false. A caller has to act on that answer at once,
  // since a second call no longer shows the change.
  EXPECT_FALSE(PlayerDataPrefs::CheckEngineVersionUnchanged());
  EXPECT_TRUE(PlayerDataPrefs::CheckEngineVersionUnchanged());
}

TEST(PlayerDataPrefsTest, RuntimeFieldsStartAfreshInEachWorld) {
  {
    engine::testing::HeadlessEngine app;
    // The setter changes both the stored id and the one in memory.
    PlayerDataPrefs::SetCurrentGunId("gun-3");
    EXPECT_EQ(PlayerDataPrefs::currentGunId(), "gun-3");
    // The accessor returns a reference, so this assignment changes the id in memory and leaves the
    // store at gun-3, as the last check of this block shows.
    PlayerDataPrefs::currentGunId() = "gun-9";  // selected, not yet stored
    PlayerDataPrefs::isFirstHomeVisit = false;
    PlayerDataPrefs::loginBonusShown = true;
    PlayerDataPrefs::replayScreenShown = true;
    PlayerDataPrefs::isFirstLaunchGame = true;
    EXPECT_EQ(PlayerDataPrefs::GetCurrentGunId(), "gun-3");
  }
  // The first engine is gone by now, and creating this one must bring the fields changed above
  // back to their starting values.
  engine::testing::HeadlessEngine app;
  EXPECT_TRUE(PlayerDataPrefs::isFirstHomeVisit);
  EXPECT_FALSE(PlayerDataPrefs::loginBonusShown);
  EXPECT_FALSE(PlayerDataPrefs::replayScreenShown);
  EXPECT_FALSE(PlayerDataPrefs::isFirstLaunchGame);
  EXPECT_EQ(PlayerDataPrefs::currentGunId(), "gun-1") << "re-read from this world's (empty) store";
}

// The roles' in-use skins are written here and read by the profile: each
// writer lands on its own role's key, and resetting the characters clears
// all three.
TEST(PlayerDataPrefsTest, InUseRolesAreReadBackByTheProfile) {
  // Holds a role's writer as a plain function pointer and its readers as member pointers of the
  // profile interface, so one loop can pair any writer with any reader.
  struct Role {
    const char* name;
    void (*write)(std::string_view);
    std::string (IProfileStore::*read)() const;
    bool (IProfileStore::*custom)() const;
    std::string_view defaultId;
  };
  const Role roles[] = {
      {"hero", PlayerDataPrefs::SetInUseHero, &IProfileStore::GetInUseHero, &IProfileStore::IsCustomHero,
       ProfileStore::DefaultHero},
      {"companion", PlayerDataPrefs::SetInUseCompanion, &IProfileStore::GetInUseCompanion,
       &IProfileStore::IsCustomCompanion, ProfileStore::DefaultCompanion},
      {"opponent", PlayerDataPrefs::SetInUseOpponent, &IProfileStore::GetInUseOpponent,
       &IProfileStore::IsCustomOpponent, ProfileStore::DefaultOpponent},
  };
  // The outer loop writes one role and the inner loop reads all three, so a writer that lands on
  // another role's key shows up twice: its own role still reads the default, and the other one
  // reads the skin.
  for (const Role& written : roles) {
    SCOPED_TRACE(written.name);
    engine::testing::HeadlessEngine app;
    IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
    written.write("skin-lime");
    for (const Role& role : roles) {
      SCOPED_TRACE(role.name);
      // Both references point into the same array, so comparing addresses tells whether it is the
      // same role.
      const bool same = &role == &written;
      EXPECT_EQ((profile.*role.read)(), same ? "skin-lime" : std::string(role.defaultId));
      EXPECT_EQ((profile.*role.custom)(), same);
    }
    // Custom means different from the default id, not merely stored.
    written.write(written.defaultId);
    EXPECT_FALSE((profile.*written.custom)()) << "the default id stored is no custom skin";
    // A custom skin is put back first, so that the reset has something to clear.
    written.write("skin-star");
    profile.ResetInUseCharacters();
    EXPECT_EQ((profile.*written.read)(), written.defaultId);
  }
}

}  // namespace
