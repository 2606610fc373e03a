// The profile store: its keys and defaults, the event-dependent week keys,
// and the local-time cache stamps (exact limits, dropped seconds, damaged
// stamps).
#include <gtest/gtest.h>

#include <functional>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

using engine::DateTime;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::WallClock;

namespace {

// Checks the profile store from two sides that share one state: the typed profile methods and the
// raw preference keys beneath them. Tests write through one side and read through the other, which
// pins the key spellings as well as the rules for defaults, event ids and lifetimes. A
// HeadlessEngine is built before either side is touched, and the table tests build a new one per
// row. Time tests also fake the clock, write a stamp, move the clock on and then ask whether the
// stamp has expired.
IProfileStore& Profile() { return StoreRegistry::Instance().GetProfileStore(); }
// Looked up on each call and not kept, because the table tests replace the engine between rows and
// a held reference could belong to an earlier row.
PreferenceStore& Store() { return PreferenceStore::Default(); }

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
// The offset makes a stamp written in UTC visible: 03:59 UTC must be stored as 10:59, so mixing up
// the two clocks changes the text.
constexpr int kLocalOffsetMinutes = 7 * 60;  // local time is UTC+7 in these tests

TEST(ProfileStoreTest, AnEmptyStoreGivesTheDefaults) {
  engine::testing::HeadlessEngine app;
  IProfileStore& p = Profile();
  EXPECT_EQ(p.GetInUseMap(), "default-map");
  EXPECT_EQ(p.GetInUseNote(), "default-note");
  EXPECT_EQ(p.GetInUseHero(), "default-bf");
  EXPECT_EQ(p.GetInUseOpponent(), "default-op");
  EXPECT_EQ(p.GetInUseCompanion(), "default-gf");
  EXPECT_EQ(p.GetInUseHealthBar(), "default-health-bar");
  EXPECT_FALSE(p.IsCustomHero());
  EXPECT_FALSE(p.IsCustomOpponent());
  EXPECT_FALSE(p.IsCustomCompanion());
  EXPECT_FALSE(p.IsCustomHealthBar());
  EXPECT_EQ(p.GetPlayerName(), "Anonymous");
  EXPECT_FALSE(p.HasPlayerName());
  EXPECT_TRUE(p.IsSongDataCacheExpired()) << "no cached catalogue counts as expired";
  EXPECT_FALSE(p.IsSongAssetExpired("s1")) << "an asset never stamped does not expire";
  EXPECT_EQ(p.GetCurrentWeekUnlock(), 0);
  EXPECT_EQ(p.GetNoteUpWeekUnlock(), 0);
  // Reading must not write. A getter that stored its fallback would leave a key here and freeze
  // the default for that player.
  EXPECT_TRUE(Store().Keys().empty());
}

TEST(ProfileStoreTest, InUseIdsAreCustomOnlyWhenTheyDifferFromTheDefault) {
  struct Case {
    const char* key;
    // A callable and not a value, since the answer is asked for twice in a row with a different
    // stored id each time.
    std::function<bool()> isCustom;
    const char* defaultId;
  };
  const Case cases[] = {
      {"InUseCharacter", [] { return Profile().IsCustomHero(); }, "default-bf"},
      {"OP-InUseCharacter", [] { return Profile().IsCustomOpponent(); }, "default-op"},
      {"GF-InUseCharacter", [] { return Profile().IsCustomCompanion(); }, "default-gf"},
      {"healthbar-InUseCharacter", [] { return Profile().IsCustomHealthBar(); }, "default-health-bar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::testing::HeadlessEngine app;
    Store().SetString(c.key, "pico");
    EXPECT_TRUE(c.isCustom());
    // The default id is stored explicitly here, so the key exists. Custom therefore means "differs
    // from the default id", not "has a key".
    Store().SetString(c.key, c.defaultId);
    EXPECT_FALSE(c.isCustom());
  }
}

TEST(ProfileStoreTest, ResetsDeleteOnlyTheirKeys) {
  engine::testing::HeadlessEngine app;
  // Fills the six in-use keys so that the resets show what they leave behind as well as what they
  // delete.
  for (const char* key : {"MAP-InUseCharacter", "NOTE-InUseCharacter", "InUseCharacter", "OP-InUseCharacter",
                          "GF-InUseCharacter", "healthbar-InUseCharacter"})
    Store().SetString(key, "custom");
  Profile().ResetInUseCharacters();
  EXPECT_FALSE(Profile().IsCustomHero());
  EXPECT_FALSE(Profile().IsCustomOpponent());
  EXPECT_FALSE(Profile().IsCustomCompanion());
  // The health bar key has the same suffix as the character keys, yet the character reset must
  // leave it. A reset that matched on "InUseCharacter" would fail here and at the map and note
  // checks.
  EXPECT_TRUE(Profile().IsCustomHealthBar());
  EXPECT_EQ(Profile().GetInUseMap(), "custom");
  EXPECT_EQ(Profile().GetInUseNote(), "custom");
  Profile().ResetInUseMap();
  EXPECT_EQ(Profile().GetInUseMap(), "default-map");
  // Compares the whole key list, order included, so a stray key left or added by a reset also
  // fails.
  EXPECT_EQ(Store().Keys(), (std::vector<std::string>{"NOTE-InUseCharacter", "healthbar-InUseCharacter"}));
}

TEST(ProfileStoreTest, TheAnonymousNameIsNoName) {
  engine::testing::HeadlessEngine app;
  Profile().SetPlayerName("Anonymous");
  // The name is stored like any other. HasPlayerName judges the value, so a player who types
  // "Anonymous" counts as having no name even though the key exists.
  EXPECT_EQ(Store().GetString("PlayerNameKey"), "Anonymous");
  EXPECT_FALSE(Profile().HasPlayerName());
  // A name with letters outside ASCII has to come back byte for byte.
  Profile().SetPlayerName("Người chơi");
  EXPECT_TRUE(Profile().HasPlayerName());
  EXPECT_EQ(Profile().GetPlayerName(), "Người chơi");
}

TEST(ProfileStoreTest, WeekKeysCarryTheCurrentEventId) {
  struct Case {
    const char* eventId;  // nullptr: no play-state object
    const char* storyKey;
    const char* noteUpKey;
  };
  // The event id takes a different place in the two keys: in front of the whole story key, but
  // between "current-week-unlock_" and "note-up" in the other. Making the two alike would leave
  // players' stored weeks under keys that are no longer read.
  const Case cases[] = {
      {nullptr, "current-week-unlock", "current-week-unlock_note-up"},
      {"", "current-week-unlock", "current-week-unlock_note-up"},
      {"ev1", "ev1current-week-unlock", "current-week-unlock_ev1note-up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storyKey);
    engine::testing::HeadlessEngine app;
    // The null row creates no level at all, while the empty-string row creates one with an empty
    // id. Both must give the plain keys.
    if (c.eventId) engine::GameObject::New("Play state")->AddComponent<LevelController>()->eventId = c.eventId;
    Profile().SetCurrentWeekUnlock(3);
    Profile().SetNoteUpWeekUnlock(5);
    // The fallback of -1 differs from the values written, so a wrong key name cannot pass as a
    // stored week.
    EXPECT_EQ(Store().GetInt(c.storyKey, -1), 3);
    EXPECT_EQ(Store().GetInt(c.noteUpKey, -1), 5);
    EXPECT_EQ(Profile().GetCurrentWeekUnlock(), 3);
    EXPECT_EQ(Profile().GetNoteUpWeekUnlock(), 5);
    // Two setters, two keys: neither may also write the plain key while an event is running.
    EXPECT_EQ(Store().Keys().size(), 2u);
  }
}

TEST(ProfileStoreTest, EventWeeksAreKeptApartFromTheStoryWeeks) {
  engine::testing::HeadlessEngine app;
  Profile().SetCurrentWeekUnlock(2);
  auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
  level->eventId = "ev1";  // read at each call
  // The event has no week of its own yet and reads 0. It does not fall back to the story's 2.
  EXPECT_EQ(Profile().GetCurrentWeekUnlock(), 0);
  Profile().SetCurrentWeekUnlock(4);
  level->eventId.clear();
  // Still 2, because the 4 went to the event's key. Clearing the id is enough to switch back, with
  // nothing to reload.
  EXPECT_EQ(Profile().GetCurrentWeekUnlock(), 2);
}

TEST(ProfileStoreTest, StampsAreLocalTimeWithoutSeconds) {
  engine::testing::HeadlessEngine app;
  WallClock::Fake({2024, 3, 5, 3, 59, 59}, kLocalOffsetMinutes);  // 10:59:59 local
  Profile().SetSongDataCacheTime(WallClock::LocalNow());
  Profile().SetSongAssetTime("s1", WallClock::LocalNow());
  // Month comes before day, and 10:59:59 is cut to 10:59, not rounded up to 11:00. Rounding would
  // put the stamp in the future.
  EXPECT_EQ(Store().GetString("CachedSongDataKey"), "03/05/2024 10:59");
  EXPECT_EQ(Store().GetString("SongAssetKey_s1"), "03/05/2024 10:59");
  EXPECT_FALSE(Profile().IsSongDataCacheExpired());
  EXPECT_FALSE(Profile().IsSongAssetExpired("s1"));

  Profile().DeleteSongAssetTime("s1");
  EXPECT_FALSE(Store().HasKey("SongAssetKey_s1"));
  // After deletion the asset is back to "never stamped", which reads as not expired; for the
  // catalogue a missing stamp means the opposite.
  EXPECT_FALSE(Profile().IsSongAssetExpired("s1"));
}

// Stamp ages against the local clock. The stamp is written from local now,
// then the clock moves on; limits are strict ("more than").
TEST(ProfileStoreTest, StampsExpireOnlyPastTheirLifetime) {
  enum class Which { Catalogue, SongAsset };
  struct Case {
    const char* label;
    Which which;
    DateTime stampedAtUtc;
    // Seconds between writing the stamp and checking it.
    int64_t checkedAfter;
    bool expired;
  };
  const DateTime kTen = {2024, 3, 5, 3, 0, 0};          // 10:00:00 local
  const DateTime kTenThirty = {2024, 3, 5, 3, 0, 30};   // 10:00:30 local
  // Dropped seconds count against the lifetime. Cached at 10:00:30, the catalogue is stamped
  // 10:00, so 48 h later its age reads as 48 h 30 s and it has expired, while one cached at
  // 10:00:00 reads exactly 48 h and has not. The last row keeps the two lifetimes apart: 48 h + 1
  // min is too old for the catalogue but not for a song asset.
  const Case cases[] = {
      {"catalogue at exactly 48 h", Which::Catalogue, kTen, 48 * kHour, false},
      {"catalogue at 48 h + 1 min", Which::Catalogue, kTen, 48 * kHour + kMinute, true},
      {"catalogue cached at 10:00:30, two days later", Which::Catalogue, kTenThirty, 48 * kHour, true},
      {"catalogue just stamped", Which::Catalogue, kTen, 0, false},
      {"song asset at exactly 72 h", Which::SongAsset, kTen, 72 * kHour, false},
      {"song asset at 72 h + 1 min", Which::SongAsset, kTen, 72 * kHour + kMinute, true},
      {"song asset at 48 h + 1 min", Which::SongAsset, kTen, 48 * kHour + kMinute, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::HeadlessEngine app;
    WallClock::Fake(c.stampedAtUtc, kLocalOffsetMinutes);
    if (c.which == Which::Catalogue)
      Profile().SetSongDataCacheTime(WallClock::LocalNow());
    else
      Profile().SetSongAssetTime("s1", WallClock::LocalNow());
    // Moves the clock only after the stamp is written; the other way round the age would be zero.
    WallClock::Advance(c.checkedAfter);
    const bool expired =
        c.which == Which::Catalogue ? Profile().IsSongDataCacheExpired() : Profile().IsSongAssetExpired("s1");
    EXPECT_EQ(expired, c.expired);
  }
}

TEST(ProfileStoreTest, LifetimesFollowTheRemoteValues) {
  engine::testing::HeadlessEngine app;
  WallClock::Fake({2024, 3, 5, 3, 0, 0}, kLocalOffsetMinutes);
  Profile().SetSongDataCacheTime(WallClock::LocalNow());
  Profile().SetSongAssetTime("s1", WallClock::LocalNow());
  WallClock::Advance(5 * kHour);
  // The limits are read when the question is asked, not when the stamp is written. At an age of 5
  // h a catalogue limit of 4 has passed and an asset limit of 6 has not; lowering the second to 4
  // expires the same stamp.
  GameConstants::NHEXSONG = 4;
  GameConstants::NHEDD = 6;
  EXPECT_TRUE(Profile().IsSongDataCacheExpired());
  EXPECT_FALSE(Profile().IsSongAssetExpired("s1"));
  GameConstants::NHEDD = 4;
  EXPECT_TRUE(Profile().IsSongAssetExpired("s1"));
}

TEST(ProfileStoreTest, ADamagedStampReadsAsExpiredWithOneWarningUntilReplaced) {
  struct Case {
    const char* key;
    std::function<bool()> expired;
    std::function<void()> restamp;
  };
  const Case cases[] = {
      {"CachedSongDataKey", [] { return Profile().IsSongDataCacheExpired(); },
       [] { Profile().SetSongDataCacheTime(WallClock::LocalNow()); }},
      {"SongAssetKey_s1", [] { return Profile().IsSongAssetExpired("s1"); },
       [] { Profile().SetSongAssetTime("s1", WallClock::LocalNow()); }},
  };
  // Four kinds of damage: no date at all, the right layout with seconds added, another field
  // order, and a well-formed date that does not exist (February 2024 has 29 days). A lenient
  // parser would let the last three through.
  for (const char* damaged : {"garbage", "03/05/2024 10:42:59", "2024-03-05 10:42", "02/30/2024 10:00"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key) + " = " + damaged);
      engine::testing::HeadlessEngine app;
      WallClock::Fake({2024, 3, 5, 3, 0, 0}, kLocalOffsetMinutes);
      Store().SetString(c.key, damaged);
      // Starts as false so that a throw, which skips the assignment, fails the next check too.
      bool expired = false;
      EXPECT_NO_THROW(expired = c.expired());
      EXPECT_TRUE(expired);
      EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
      EXPECT_EQ(app.logs().Count(LogLevel::Warning, c.key), 1) << "the warning names the key";
      EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);

      c.restamp();
      EXPECT_FALSE(c.expired());
      // Still the one warning from the first read: the new stamp parses, so asking again logs
      // nothing.
      EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
    }
  }
}

}  // namespace
