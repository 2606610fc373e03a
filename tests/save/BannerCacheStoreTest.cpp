// The cached cross-promotion banner collection, its expiry and clicked marks.
#include <gtest/gtest.h>

#include "ads/EmptyBannerCollection.h"
#include "ads/cloudbanners/CloudAdsBannerCache.h"
#include "app/GameConstants.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"

using engine::DateTime;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::WallClock;

namespace {

// Sends banner collections through CloudAdsBannerCache into the banner store and back, and puts
// damaged texts straight under the preference key to see how reading copes. The store keeps the
// cached text and the clicked marks, while the cache class turns that text into a collection.
// Reading gives a collection in every tested case: when nothing usable is cached, it is an
// EmptyBannerCollection that counts as expired. Expiry belongs to the collection itself and
// depends on the local clock and on CLADSBNHRS.
IBannerCacheStore& Store() { return StoreRegistry::Instance().GetBannerCacheStore(); }

// Asks for the type as well as for empty lists, because an ordinary collection without banners is
// a valid cached answer and must not pass as "nothing cached". The cast works on a pointer, so
// another type gives null instead of an exception.
bool IsEmptyCollection(const CloudAdsBannerCollection& c) {
  return dynamic_cast<const EmptyBannerCollection*>(&c) != nullptr && c.banners.empty() && c.bannerOrders.empty();
}

// Every field gets its own text, so two fields swapped while saving or reading show up. The quotes
// and the accented letter check escaping and encoding on the way through JSON.
RawCloudAdsBanner Banner(const std::string& n) {
  return RawCloudAdsBanner{"id" + n, "ads" + n, "Play \"" + n + "\" \u00e9", "https://x.example/" + n,
                           "bg" + n, "img" + n, {"pkg.a" + n, "pkg.b" + n},  "1.2." + n};
}

// A field added to RawCloudAdsBanner needs a line here too, otherwise its loss in the round trip
// goes unnoticed.
void ExpectSameBanner(const RawCloudAdsBanner& a, const RawCloudAdsBanner& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.adsId, b.adsId);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.url, b.url);
  EXPECT_EQ(a.bgUrl, b.bgUrl);
  EXPECT_EQ(a.imageUrl, b.imageUrl);
  EXPECT_EQ(a.gamePackageIds, b.gamePackageIds);
  EXPECT_EQ(a.gameVersion, b.gameVersion);
}

TEST(BannerCacheStoreTest, NothingCachedGivesAnExpiredEmptyCollection) {
  engine::testing::HeadlessEngine app;
  auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  ASSERT_TRUE(cached);
  EXPECT_TRUE(IsEmptyCollection(*cached));
  EXPECT_TRUE(cached->Expired());
}

TEST(BannerCacheStoreTest, SavedBannersComeBackWholeAlsoInTheNextRun) {
  engine::testing::HeadlessEngine app;
  CloudAdsBannerCollection saved;
  // The third banner has only default values, which checks that empty fields are written and
  // accepted again and not taken for missing ones.
  saved.banners = {Banner("1"), Banner("2"), RawCloudAdsBanner{}};
  saved.bannerOrders = {"id2", "id1"};
  saved.savedDate = "03/05/2024 10:42:59";
  CloudAdsBannerCache::SaveBanners(Store(), saved);
  // After the close, the banners can only come from the stored text.
  PreferenceStore::CloseDefault();

  auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  ASSERT_TRUE(cached);
  EXPECT_EQ(dynamic_cast<EmptyBannerCollection*>(cached.get()), nullptr);
  ASSERT_EQ(cached->banners.size(), 3u);
  for (size_t i = 0; i < saved.banners.size(); ++i) ExpectSameBanner(cached->banners[i], saved.banners[i]);
  EXPECT_EQ(cached->bannerOrders, saved.bannerOrders);
  EXPECT_EQ(cached->savedDate, "03/05/2024 10:42:59");

  CloudAdsBannerCollection replacement;
  replacement.banners = {Banner("3")};
  CloudAdsBannerCache::SaveBanners(Store(), replacement);
  // A save replaces the cached collection: one banner remains, not four.
  ASSERT_EQ(CloudAdsBannerCache::GetCachedBanners(Store())->banners.size(), 1u);
}

TEST(BannerCacheStoreTest, UnreadableCachedTextGivesAnExpiredEmptyCollectionAndOneWarning) {
  // Besides broken JSON, the cases cover a wrong outer type, a missing savedDate, wrong types for
  // each of the three fields, and a banner that lacks fields or has a text where its package list
  // belongs. One bad banner makes the whole collection unusable.
  const char* damaged[] = {
      "not json",
      "{\"banners\":[],\"bannerOrders\":[],\"savedDate\":\"03/05/2024 10:42:59\"",  // cut off
      "[]",
      "{}",
      "{\"banners\":{},\"bannerOrders\":[],\"savedDate\":\"\"}",
      "{\"banners\":[],\"bannerOrders\":[1],\"savedDate\":\"\"}",
      "{\"banners\":[],\"bannerOrders\":[],\"savedDate\":7}",
      "{\"banners\":[],\"bannerOrders\":[]}",
      "{\"banners\":[{\"id\":\"a\"}],\"bannerOrders\":[],\"savedDate\":\"\"}",
      "{\"banners\":[{\"id\":\"a\",\"adsId\":\"\",\"text\":\"\",\"url\":\"\",\"bgUrl\":\"\",\"imageUrl\":\"\","
      "\"gamePackageIds\":\"pkg\",\"gameVersion\":\"\"}],\"bannerOrders\":[],\"savedDate\":\"\"}",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    engine::testing::HeadlessEngine app;
    PreferenceStore::Default().SetString("AdsBannersCacheKey", text);
    std::unique_ptr<CloudAdsBannerCollection> cached;
    EXPECT_NO_THROW(cached = CloudAdsBannerCache::GetCachedBanners(Store()));
    ASSERT_TRUE(cached);
    EXPECT_TRUE(IsEmptyCollection(*cached));
    EXPECT_TRUE(cached->Expired());
    EXPECT_EQ(app.logs().Count(LogLevel::Warning), 1);
  }
}

// A cached list nested deeper than an answer may be (an older build cached
// whatever came) is not built, and is dropped so that it is not read again
// at every start; one nested just within the limit still reads.
TEST(BannerCacheStoreTest, ACachedListNestedTooDeepIsDropped) {
  // The outer object is the first level, so depth - 1 brackets follow: 64 means the object plus 63
  // nested lists. The unknown key "extra" does no harm by itself, as the case of 64 shows.
  auto cachedWith = [](int depth) {
    return R"({"banners":[],"bannerOrders":[],"savedDate":"03/05/2024 10:42:59","extra":)" +
           std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  // 64 and 65 stand on either side of the limit. At 100000 levels, code that recurses once per
  // level could run out of stack, so the depth has to be known before the value is built.
  for (int depth : {64, 65, 100000}) {
    SCOPED_TRACE(depth);
    engine::testing::HeadlessEngine app;
    PreferenceStore::Default().SetString("AdsBannersCacheKey", cachedWith(depth));
    auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
    ASSERT_TRUE(cached);
    EXPECT_EQ(IsEmptyCollection(*cached), depth > 64);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "Cloud banners: answer nested too deep"), depth > 64 ? 1 : 0);
    // The key survives at 64 and is removed beyond it, so a later read would find nothing cached
    // and have no reason to warn again.
    EXPECT_EQ(PreferenceStore::Default().HasKey("AdsBannersCacheKey"), depth <= 64);
  }
}

TEST(BannerCacheStoreTest, ClickedMarksStayPerBanner) {
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(Store().IsClicked("b1"));
  Store().SetClicked("b1");
  Store().SetClicked("b1");
  EXPECT_TRUE(Store().IsClicked("b1"));
  EXPECT_FALSE(Store().IsClicked("b2"));
  EXPECT_EQ(PreferenceStore::Default().GetInt("BannerClickedKey_b1", 0), 1);
  // Any positive number counts as clicked, unlike the achievement flag, which must be exactly 1. A
  // negative number does not count.
  PreferenceStore::Default().SetInt("BannerClickedKey_b3", 2);
  PreferenceStore::Default().SetInt("BannerClickedKey_b4", -1);
  EXPECT_TRUE(Store().IsClicked("b3"));
  EXPECT_FALSE(Store().IsClicked("b4"));
}

// A collection is expired once its age reaches the lifetime, so exactly 24 h is already too old,
// unlike an asset stamp at its limit. A date more than 24 h ahead is expired too, whatever the
// lifetime, so that 2099 does not keep a banner for decades. With a lifetime of 0, an age of 0 is
// expired but one of -1 s is not. An empty date never expires here.
TEST(CloudAdsBannerCollectionTest, ExpiresByTheHoursSinceItsLocalSavedDate) {
  struct Case {
    const char* label;
    const char* savedDate;
    int32_t lifetimeHours;
    bool expired;
  };
  // Local now is 11 March 2024 12:00:00 (UTC 05:00 with a +7 h offset).
  const Case cases[] = {
      {"no saved date", "", 24, false},
      {"just saved", "03/11/2024 12:00:00", 24, false},
      {"one second short of 24 h", "03/10/2024 12:00:01", 24, false},
      {"exactly 24 h", "03/10/2024 12:00:00", 24, true},
      {"a longer remote lifetime", "03/10/2024 12:00:00", 25, false},
      {"12 hours ahead (the clock set back)", "03/12/2024 00:00:00", 24, false},
      {"a day ahead", "03/12/2024 12:00:00", 24, false},
      {"a day and a second ahead", "03/12/2024 12:00:01", 24, true},
      {"two days ahead", "03/13/2024 12:00:00", 24, true},
      {"a year ahead", "03/11/2025 12:00:00", 24, true},
      {"far ahead, with a long lifetime", "12/31/2099 23:59:59", 1000000, true},
      {"23.9 h", "03/10/2024 12:06:00", 24, false},
      {"a lifetime of 0, just saved", "03/11/2024 12:00:00", 0, true},
      {"a lifetime of 0, saved a second ahead", "03/11/2024 12:00:01", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::HeadlessEngine app;
    WallClock::Fake(DateTime{2024, 3, 11, 5, 0, 0}, 7 * 60);
    GameConstants::CLADSBNHRS = c.lifetimeHours;
    CloudAdsBannerCollection collection;
    collection.savedDate = c.savedDate;
    EXPECT_EQ(collection.Expired(), c.expired);
    // A missing date is a normal state, so it must not log the error that an unreadable one does.
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
  }
}

TEST(CloudAdsBannerCollectionTest, AnUnreadableSavedDateIsExpiredWithItsError) {
  engine::testing::HeadlessEngine app;
  CloudAdsBannerCollection collection;
  collection.savedDate = "03/10/2024 12:00";  // the minute form is not the locale's date-time
  EXPECT_TRUE(collection.Expired());
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Invalid parse date"), 1);
  collection.savedDate = "yesterday";
  EXPECT_TRUE(collection.Expired());
  // The date is parsed anew at each call, so a second check logs a second error.
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Invalid parse date"), 2);
}

TEST(CloudAdsBannerCollectionTest, ANewCollectionIsStampedNowAndExpiresADayLater) {
  engine::testing::HeadlessEngine app;
  // The clock must be faked before the collection is built, because the constructor takes its
  // saved date from it: 05:00 UTC plus 7 h is 12:00 local.
  WallClock::Fake(DateTime{2024, 3, 11, 5, 0, 0}, 7 * 60);
  CloudAdsBannerCollection collection;
  EXPECT_EQ(collection.savedDate, "03/11/2024 12:00:00");
  EXPECT_FALSE(collection.Expired());
  // CLADSBNHRS is not set in this test, so the result depends on a lifetime above 0 and of at most
  // 24 hours being in force.
  WallClock::Advance(24 * 3600);
  EXPECT_TRUE(collection.Expired());
  EXPECT_TRUE(EmptyBannerCollection{}.Expired());
}

}  // namespace
