// Cache stamps of downloaded assets: their key and form, and when they expire.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "save/IAssetCacheTimeStore.h"
#include "save/StoreRegistry.h"

using engine::DateTime;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::WallClock;

namespace {

// Stamps assets through the store under a faked clock and then asks whether they have expired. The
// stamp is a text in the preferences, in UTC and cut to the minute, under a key made from the
// asset's address. The age is taken at the moment of the check, so each test fakes the time,
// stamps, and moves the clock only after that.
IAssetCacheTimeStore& Store() { return StoreRegistry::Instance().GetAssetCacheTimeStore(); }

constexpr int64_t kHour = 3600;
// At 59 seconds a stamp that rounded would read 10:43, so 10:42 proves that the seconds are cut
// off.
const DateTime kMarch5 = {2024, 3, 5, 10, 42, 59};
constexpr const char* kUrl = "https://cdn.example.com/a/b-1.bundle?x=2";

TEST(AssetCacheTimeStoreTest, StampsTheMinuteUnderTheCleanedKey) {
  engine::testing::HeadlessEngine app;
  WallClock::Fake(kMarch5, /*localOffsetMinutes=*/420);  // the stamp is UTC, not local
  Store().SetTime(WallClock::UtcNow(), kUrl);
  // The cleaned key has lost ':', '/', '-', '?' and '=', but keeps letters, digits and dots. With
  // the +7 h offset a local stamp would read 17:42 here.
  EXPECT_EQ(PreferenceStore::Default().FindString("CachedAssetDataKey/httpscdn.example.comab1.bundlex2"),
            "03/05/2024 10:42");
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "typecode: String, 18"), 1);

  // 59 seconds after 10:42:00, measured from the start of the minute.
  EXPECT_FALSE(Store().IsExpired(kUrl));
  // The logged age is in hours: 59 / 3600 = 0.01638...
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "Cache asset time: 03/05/2024 10:42, 0.01638"), 1);
}

TEST(AssetCacheTimeStoreTest, KeysThatDifferOnlyInRemovedCharactersShareAStamp) {
  engine::testing::HeadlessEngine app;
  WallClock::Fake(kMarch5);
  Store().SetTime(WallClock::UtcNow(), "https://cdn.example.com/a/b-1.bundle?x=2");
  // Both spellings clean to httpscdn.example.comab1.bundlex2, so the second finds the stamp of the
  // first. The address on the next line keeps b2 in its key and finds none.
  EXPECT_FALSE(Store().IsExpired("httpscdn.example.com/ab1.bundle/x2"));
  EXPECT_TRUE(Store().IsExpired("https://cdn.example.com/a/b-2.bundle"));
}

TEST(AssetCacheTimeStoreTest, ExpiresOnlyPastTheLifetime) {
  struct Case {
    const char* label;
    DateTime stampedAt;
    int64_t checkedAfterSeconds;
    int32_t lifetimeHours;
    bool expired;
  };
  const DateTime ten = {2024, 3, 5, 10, 0, 0};
  const DateTime tenThirty = {2024, 3, 5, 10, 0, 30};
  // The limit itself is still valid: an age of exactly 48 h is not expired, and only a greater one
  // is. A stamp made at 10:00:30 reads back as 10:00, so after 48 h of real time its age is
  // already 48 h 30 s.
  const Case cases[] = {
      {"at once", ten, 0, 48, false},
      {"exactly 48 h", ten, 48 * kHour, 48, false},
      {"48 h and 1 min", ten, 48 * kHour + 60, 48, true},
      {"seconds dropped: 10:00:30 is 48 h 30 s old two days later", tenThirty, 48 * kHour, 48, true},
      {"a stamp in the future", ten, -5 * kHour, 48, false},
      {"a longer remote lifetime applies to old stamps", ten, 48 * kHour + 60, 72, false},
      {"a shorter one too", ten, 2 * kHour, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::HeadlessEngine app;
    // NHEXSONG is shared by the whole program, so each case sets its own lifetime in hours.
    GameConstants::NHEXSONG = c.lifetimeHours;
    WallClock::Fake(c.stampedAt);
    Store().SetTime(WallClock::UtcNow(), "asset");
    // A negative step sets the clock back, which gives a negative age, and that is never past the
    // lifetime.
    WallClock::Advance(c.checkedAfterSeconds);
    EXPECT_EQ(Store().IsExpired("asset"), c.expired);
  }
}

TEST(AssetCacheTimeStoreTest, AnAssetNeverStampedIsExpired) {
  engine::testing::HeadlessEngine app;
  EXPECT_TRUE(Store().IsExpired("never"));
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "Cache asset time"), 0);
}

TEST(AssetCacheTimeStoreTest, AnUnreadableStampIsExpiredWithOneWarningUntilReplaced) {
  // The form must match exactly: added seconds, another field order, a month 13 and even a leading
  // space are all refused.
  const char* damaged[] = {"garbage", "03/05/2024 10:42:59", "2024-03-05 10:42", "13/05/2024 10:42",
                           " 03/05/2024 10:42"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    engine::testing::HeadlessEngine app;
    WallClock::Fake(kMarch5);
    // The warning may name the address only up to the '?'. The cleaned key contains the token text
    // as well, so printing the key instead would fail this test.
    const std::string url = "https://cdn.example.com/s.bundle?token=secret";
    PreferenceStore::Default().SetString("CachedAssetDataKey/httpscdn.example.coms.bundletokensecret", text);
    bool expired = false;
    EXPECT_NO_THROW(expired = Store().IsExpired(url));
    EXPECT_TRUE(expired);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "https://cdn.example.com/s.bundle"), 1);
    EXPECT_FALSE(app.logs().Contains("secret"));

    Store().SetTime(WallClock::UtcNow(), url);
    EXPECT_FALSE(Store().IsExpired(url));
    // The log was not cleared, so a total of still 1 means that the check after the new stamp
    // added no warning.
    EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
  }
}

}  // namespace
