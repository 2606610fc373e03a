// Cloud banner records: the typed banner each record makes, the caption's
// escapes, the per-kind selection with clicked banners last, the clicks'
// reports and the force-update banner's outdated test.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "CloudBannerFixture.h"
#include "ads/CloudAdsBannerCollection.h"
#include "ads/cloudbanners/CloudAdsBannerCache.h"
#include "ads/cloudbanners/ForceUpdateCloudBanner.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/JsonRecordReader.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"

namespace online_test {
namespace {

using nlohmann::json;

// Builds raw banner records in memory, turns them into typed banners and checks them through the
// collection, the cache and a local banner service. Raw and Collection put records in, GetBanner
// selects them by type, and Ids brings the selection back as text that can be compared in order.
// Click marks and the cached list live in the store that Store looks up. Tests that touch that
// store therefore first create a HeadlessEngine or a CloudBannerFixture, while tests that only
// convert records create neither.
RawCloudAdsBanner Raw(const std::string& id, const std::string& adsId) {
  RawCloudAdsBanner raw;
  raw.id = id;
  raw.adsId = adsId;
  return raw;
}

// Fills only the banner list: bannerOrders and savedDate keep their defaults, and nothing is
// trimmed here, so a test can hold more records than the limits allow.
CloudAdsBannerCollection Collection(std::vector<RawCloudAdsBanner> banners) {
  CloudAdsBannerCollection collection;
  collection.banners = std::move(banners);
  return collection;
}

// Keeps the order of the selection, since the tests compare order as well as membership. Every
// pointer is dereferenced, so the list must hold no null entry.
template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& banners) {
  std::vector<std::string> ids;
  for (const auto& banner : banners) ids.push_back(banner->Id);
  return ids;
}

// Asks the registry on every call instead of keeping a reference, so one test cannot go on using
// the store it got during an earlier one.
IBannerCacheStore& Store() { return StoreRegistry::Instance().GetBannerCacheStore(); }

TEST(CloudBannerRecords, TheExactAdsIdChoosesTheKindAndAnythingElseIsEmpty) {
  struct Case {
    const char* adsId;
    // A reference, because std::type_info cannot be copied; the object behind typeid lives until
    // the program ends.
    const std::type_info& kind;
  };
  // The last four rows pin the match as exact: a capital letter, an empty text, an unknown word
  // and a leading blank all give the empty kind, so nothing is trimmed or folded to lower case.
  const Case cases[] = {{"home-banner", typeid(HomeCloudBanner)},       {"home-fullscreen", typeid(FullScreenBanner)},
                        {"support", typeid(SupportCloudBanner)},        {"force-update", typeid(ForceUpdateCloudBanner)},
                        {"Home-banner", typeid(EmptyBanner)},           {"", typeid(EmptyBanner)},
                        {"other", typeid(EmptyBanner)},                 {" support", typeid(EmptyBanner)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adsId);
    RawCloudAdsBanner raw = Raw("b1", c.adsId);
    // Gives the record a text, so that the empty Content expected below shows the value was
    // dropped and not merely absent.
    raw.text = "Play";
    const auto banner = raw.ToBanner();
    ASSERT_TRUE(banner);
    // typeid on the dereferenced pointer gives the dynamic type, so a class derived from the
    // expected kind would not pass either.
    EXPECT_EQ(typeid(*banner), c.kind);
    if (c.kind == typeid(EmptyBanner)) {
      EXPECT_EQ(banner->Id, "") << "an empty banner carries no values";
      EXPECT_EQ(banner->Content, "");
    }
  }
  // A record without the member at all, as the service may send it.
  const auto read = JsonRecordReader::Read<CloudAdsBannerCollection>(R"({"banners": [{"id": "b9", "text": "x"}]})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->banners.size(), 1u);
  EXPECT_EQ(typeid(*read->banners[0].ToBanner()), typeid(EmptyBanner));
  EXPECT_TRUE(RawCloudAdsBanner{}.gamePackageIds.empty());
}

TEST(CloudBannerRecords, KindsCopyTheirMembersAndForceUpdateItsTargetToo) {
  // Braced values follow the order in which the record declares its members. Most are plain
  // strings, so reordering the members would still compile and would swap values here without an
  // error.
  RawCloudAdsBanner raw{"F1", "force-update", "Get 2.0", "https://store.example/f", "https://img.example/bg.png",
                        "https://img.example/icon.png", {"com.example.rhythmbattle", "com.other"}, "2.0.0"};
  const auto banner = raw.ToBanner();
  EXPECT_EQ(banner->Id, "F1");
  EXPECT_EQ(banner->AdsId, "force-update");
  EXPECT_EQ(banner->Content, "Get 2.0");
  EXPECT_EQ(banner->GameUrl, "https://store.example/f");
  EXPECT_EQ(banner->BackgroundUrl, "https://img.example/bg.png");
  EXPECT_EQ(banner->IconUrl, "https://img.example/icon.png");
  // A cast to a reference throws std::bad_cast on the wrong kind, so a mismatch fails the test
  // instead of reading through a null pointer.
  const auto& update = dynamic_cast<const ForceUpdateCloudBanner&>(*banner);
  EXPECT_EQ(update.GameVersion, "2.0.0");
  EXPECT_EQ(update.GamePackageId, "com.example.rhythmbattle") << "only the first package counts";
  // With no package listed the target is an absent optional, not an empty string, which keeps "no
  // target" apart from a target with an empty name.
  raw.gamePackageIds.clear();
  EXPECT_FALSE(dynamic_cast<const ForceUpdateCloudBanner&>(*raw.ToBanner()).GamePackageId.has_value());
}

TEST(CloudBannerRecords, TheCaptionsEscapesResolveAsTheListSays) {
  struct Case {
    // std::string and not a C string, because the row for \0 expects a text of one zero byte,
    // which a C string would end at.
    std::string text, content;
  };
  // Raw literals hand the backslashes to the converter untouched. An octal escape takes at most
  // three digits: \1012 reads 101 as 65, which is A, and leaves the 2, giving "A2". Incomplete or
  // unknown escapes such as \x4 and \q stay as written, the escaped dot loses its backslash, and a
  // lone surrogate becomes U+FFFD.
  const Case cases[] = {
      {R"(a\nb)", "a\nb"},       {R"(\t)", "\t"},           {R"(\u0041)", "A"},       {R"(\x41)", "A"},
      {R"(\101)", "A"},          {R"(\\)", "\\"},           {R"(\.)", "."},           {R"(\q)", "\\q"},
      {R"(\a\b\e\f\r\v)", "\a\b\x1B\f\r\v"},                {R"(\cA)", "\x01"},       {R"(\u00e9)", "\u00e9"},
      {R"(\0)", std::string("\0", 1)},              {R"(\x4)", R"(\x4)"},     {R"(\uZZZZ)", R"(\uZZZZ)"},
      {R"(\_ \8 end\)", R"(\_ \8 end\)"},                   {R"(\1012)", "A2"},       {R"(\c1)", R"(\c1)"},
      {R"(\uD800)", "\uFFFD"},   {"plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RawCloudAdsBanner raw = Raw("b", "home-banner");
    raw.text = c.text;
    EXPECT_EQ(raw.ToBanner()->Content, c.content);
  }
  // A record without a text member must convert like one with an empty text.
  const auto absent = JsonRecordReader::Read<CloudAdsBannerCollection>(R"({"banners": [{"id": "b", "adsId": "support"}]})");
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->banners[0].ToBanner()->Content, "");
}

TEST(CloudBannerRecords, SelectionPutsClickedBannersOfTheKindLast) {
  engine::testing::HeadlessEngine app;
  // The kinds are mixed on purpose: X becomes an EmptyBanner and must appear in no selection, and
  // A, B and C are separated by others, so their relative order is really tested.
  const CloudAdsBannerCollection collection =
      Collection({Raw("A", "home-banner"), Raw("S", "support"), Raw("B", "home-banner"), Raw("X", "junk"),
                  Raw("C", "home-banner"), Raw("F", "home-fullscreen")});
  EXPECT_EQ(Ids(collection.GetBanner<HomeCloudBanner>()), (std::vector<std::string>{"A", "B", "C"}));
  // Marking A splits the home banners into unclicked B, C and clicked A, which gives B, C, A.
  Store().SetClicked("A");
  EXPECT_EQ(Ids(collection.GetBanner<HomeCloudBanner>()), (std::vector<std::string>{"B", "C", "A"}));
  // The click order is now A, C, B. The expected A, B, C shows that clicked banners keep their
  // list order and are not sorted by when they were clicked.
  Store().SetClicked("C");
  Store().SetClicked("B");
  EXPECT_EQ(Ids(collection.GetBanner<HomeCloudBanner>()), (std::vector<std::string>{"A", "B", "C"}))
      << "all clicked: collection order";
  EXPECT_EQ(Ids(collection.GetBanner<SupportCloudBanner>()), (std::vector<std::string>{"S"}));
  EXPECT_EQ(Ids(collection.GetBanner<FullScreenBanner>()), (std::vector<std::string>{"F"}));
  EXPECT_TRUE(collection.GetBanner<ForceUpdateCloudBanner>().empty());
  EXPECT_TRUE(Collection({}).GetBanner<HomeCloudBanner>().empty());
  // Each selection and each walk makes its own banners.
  EXPECT_NE(collection.GetBanner<SupportCloudBanner>()[0], collection.GetBanner<SupportCloudBanner>()[0]);
  const auto first = collection.All(), second = collection.All();
  // Asserted, because the lines below index entries 1 and 3. All keeps the junk record too, as an
  // EmptyBanner at index 3, so six records give six banners.
  ASSERT_EQ(first.size(), 6u);
  EXPECT_NE(first[1].get(), second[1].get());
  EXPECT_EQ(first[1]->Id, second[1]->Id);
  EXPECT_EQ(typeid(*first[3]), typeid(EmptyBanner));
}

TEST(CloudBannerRecords, AListKeepsFiftyBannersAndLeavesOutOnesWithATextOver4KiB) {
  const size_t limit = CloudAdsBannerCollection::kMaxTextBytes;
  struct Case {
    const char* field;
    size_t length;
    bool kept;
  };
  // A text of exactly the limit stays and one byte more drops the whole record. Each element names
  // Case because a range-for cannot deduce a type from bare nested braces.
  for (const Case& c : {Case{"text", limit, true}, Case{"text", limit + 1, false}, Case{"id", limit + 1, false},
                        Case{"url", limit + 1, false}, Case{"imageUrl", limit + 1, false},
                        Case{"gameVersion", limit + 1, false}, Case{"gamePackageIds", limit, true},
                        Case{"gamePackageIds", limit + 1, false}}) {
    SCOPED_TRACE(std::string(c.field) + " of " + std::to_string(c.length));
    // A new engine for each row, so a warning logged for one row is not counted in the next.
    engine::testing::HeadlessEngine app;
    RawCloudAdsBanner big = Raw("big", "home-banner");
    const std::string text(c.length, 'x');
    const std::string field = c.field;
    if (field == "text") big.text = text;
    if (field == "id") big.id = text;
    if (field == "url") big.url = text;
    if (field == "imageUrl") big.imageUrl = text;
    if (field == "gameVersion") big.gameVersion = text;
    // The long name is the second entry, so a check of the first package alone would not be
    // enough.
    if (field == "gamePackageIds") big.gamePackageIds = {"p", text};
    // The large record sits between two small ones: dropping it must leave "b" last, and its place
    // is index 1, which the log message calls banner 2 because it counts from one.
    CloudAdsBannerCollection collection = Collection({Raw("a", "home-banner"), big, Raw("b", "support")});
    collection.KeepWithinLimits();
    EXPECT_EQ(collection.banners.size(), c.kept ? 3u : 2u);
    EXPECT_EQ(collection.banners.back().id, "b");
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Cloud banners: left out banner 2 of the list"), c.kept ? 0 : 1);
  }

  engine::testing::HeadlessEngine app;
  std::vector<RawCloudAdsBanner> many;
  for (int i = 1; i <= 51; ++i) many.push_back(Raw("B" + std::to_string(i), "home-banner"));
  // Copies B1 to B50, exactly the limit, which must pass without any warning.
  CloudAdsBannerCollection fifty = Collection(std::vector<RawCloudAdsBanner>(many.begin(), many.begin() + 50));
  fifty.KeepWithinLimits();
  EXPECT_EQ(fifty.banners.size(), 50u);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), 0);
  CloudAdsBannerCollection more = Collection(many);
  more.KeepWithinLimits();
  // The cut is made at the end of the list: B51 goes and B50 becomes the last.
  ASSERT_EQ(more.banners.size(), 50u);
  EXPECT_EQ(more.banners.back().id, "B50") << "the first 50 as sent";
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Cloud banners: kept 50 of 51 banners"), 1);
}

TEST(CloudBannerRecords, ACachedListIsReadBackWithinTheLimitsAndAnOversizedOneNotAtAll) {
  engine::testing::HeadlessEngine app;
  std::vector<RawCloudAdsBanner> many;
  // Sixty records against a limit of fifty, so the list that is read back must be shorter than the
  // one saved.
  for (int i = 1; i <= 60; ++i) many.push_back(Raw("B" + std::to_string(i), "home-banner"));
  CloudAdsBannerCache::SaveBanners(Store(), Collection(many));  // a cache written before the limits
  EXPECT_EQ(CloudAdsBannerCache::GetCachedBanners(Store())->banners.size(), CloudAdsBannerCollection::kMaxBanners);

  CloudAdsBannerCollection huge;
  huge.banners = {Raw("a", "home-banner")};
  // The text alone has as many bytes as the whole cache may hold, so the JSON around it takes the
  // stored list over the limit.
  huge.banners[0].text = std::string(CloudAdsBannerCollection::kMaxCachedBytes, 'x');
  CloudAdsBannerCache::SaveBanners(Store(), huge);
  // Drops the lines logged so far, so the single warning counted below belongs to the second read.
  app.logs().Clear();
  const auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  // The caller gets an empty collection and not a null pointer, so it can use the result without a
  // check.
  EXPECT_TRUE(cached->banners.empty());
  EXPECT_TRUE(cached->Expired()) << "read as nothing cached, so the next start asks again";
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), 1);
}

TEST(CloudBannerRecords, ABackgroundNeedsAnAddress) {
  // Raw leaves bgUrl empty. The last check reads a record that lacks the member, and both must
  // count as no background.
  RawCloudAdsBanner raw = Raw("b", "home-banner");
  EXPECT_FALSE(raw.ToBanner()->HasBackground());
  raw.bgUrl = "https://img.example/bg.png";
  EXPECT_TRUE(raw.ToBanner()->HasBackground());
  EXPECT_FALSE(JsonRecordReader::Read<CloudAdsBannerCollection>(R"({"banners": [{"adsId": "support"}]})")
                   ->banners[0]
                   .ToBanner()
                   ->HasBackground());
}

TEST(CloudBannerRecords, ACollectionReadFromTheCacheIsWrittenBackAsRead) {
  engine::testing::HeadlessEngine app;
  CloudAdsBannerCollection saved = Collection({Raw("A", "home-banner")});
  // "Z" names no banner in the list. It must survive the round trip, so the orders are not matched
  // against the banners.
  saved.bannerOrders = {"A", "Z"};
  saved.savedDate = "03/05/2024 10:42:59";
  CloudAdsBannerCache::SaveBanners(Store(), saved);
  // Taken before the second save, because that save writes to the same key. Comparing the stored
  // text catches changes in format that comparing members would miss.
  const std::string written = engine::PreferenceStore::Default().GetString("AdsBannersCacheKey", "");
  const auto read = CloudAdsBannerCache::GetCachedBanners(Store());
  CloudAdsBannerCache::SaveBanners(Store(), *read);
  EXPECT_EQ(read->bannerOrders, saved.bannerOrders);
  EXPECT_EQ(read->savedDate, saved.savedDate);
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("AdsBannersCacheKey", ""), written);
}

TEST(CloudBannerClicks, TheBaseClickMarksAndReportsAndTheForceUpdateClickOnlyReports) {
  CloudBannerFixture f;
  const auto home = Raw("Y2", "home-banner").ToBanner();
  home->OnClick();
  EXPECT_TRUE(Store().IsClicked("Y2"));
  // The report reaches the server only while the engine runs, so the test waits for it. It is
  // asserted because the next line indexes the first request.
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/click").size() == 1; }));
  const json click = f.BannerRequests("/click")[0];
  EXPECT_EQ(click["method"], "POST");
  // Raw lists no package, so the one in the body is the running app's own. Comparing the whole
  // text also fixes the order of the members.
  EXPECT_EQ(click["body"], R"({"bannerId":"Y2","gamePackageId":"com.example.rhythmbattle","os":"android"})");

  RawCloudAdsBanner raw = Raw("F", "force-update");
  raw.gamePackageIds = {kPackage};
  const CloudAdsBannerCollection collection = Collection({Raw("F0", "force-update"), raw});
  // Marks F0 straight in the store. It comes first in the list, so F can lead the selection only
  // if force-update banners also follow the clicked-last rule.
  Store().SetClicked("F0");
  auto first = collection.GetBanner<ForceUpdateCloudBanner>();
  ASSERT_EQ(Ids(first), (std::vector<std::string>{"F", "F0"}));
  first[0]->OnClick();
  first[0]->OnClick();
  // One report from the home banner and two from F make three: a repeated click is reported again.
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/click").size() == 3; }));
  // A force-update click leaves no mark, so F keeps its place ahead of F0 in the next selection.
  EXPECT_TRUE(first[0]->IsNotClicked());
  EXPECT_EQ(Ids(collection.GetBanner<ForceUpdateCloudBanner>()), (std::vector<std::string>{"F", "F0"}));
  for (size_t i = 1; i < 3; ++i)
    EXPECT_EQ(f.BannerRequests("/click")[i]["body"],
              R"({"bannerId":"F","gamePackageId":"com.example.rhythmbattle","os":"android"})");
}

TEST(CloudBannerClicks, WithCloudCallsOffTheClickIsMarkedButNotSent) {
  CloudBannerFixture f;
  GameConstants::ISCLLAPI = 0;
  Raw("Y1", "home-banner").ToBanner()->OnClick();
  // Gives a request time to arrive; checking at once would find none even if one were on its way.
  f.RunReal(0.2);
  EXPECT_TRUE(Store().IsClicked("Y1"));
  EXPECT_TRUE(f.BannerRequests("/click").empty());
}

TEST(ForceUpdateBanner, OutdatedOnlyForThisPackageAtAnotherVersion) {
  struct Case {
    const char* label;
    const char* bannerVersion;
    const char* running;
    std::vector<std::string> packages;
    bool outdated;
  };
  const std::string self = kPackage;
  // Outdated means that the first listed package is this app and the version texts differ in any
  // way. Nothing is compared as a number: with "1.2.3" in the banner, a running "1.2.4" is
  // outdated although it is newer, and so is "1.2.3" against " 1.2.3 ".
  const Case cases[] = {
      {"same version", "1.2.3", "1.2.3", {self}, false},
      {"a newer running version", "1.2.3", "1.2.4", {self}, true},
      {"an older running version", "1.2.4", "1.2.3", {self}, true},
      {"case differs", "1.2.3-RC", "1.2.3-rc", {self}, true},
      {"blanks around", " 1.2.3 ", "1.2.3", {self}, true},
      {"no version", "", "1.2.3", {self}, true},
      {"this package second", "1.2.3", "1.2.4", {"com.other", self}, false},
      {"package in other case", "1.2.3", "1.2.4", {"COM.example.rhythmbattle"}, false},
      {"no package list", "1.2.3", "1.2.4", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::HeadlessEngine app;
    // The identity must be in place before IsOutdated runs, as it is compared with the banner's
    // values there.
    engine::Platform::Get().appIdentifier = self;
    engine::Platform::Get().appVersion = c.running;
    RawCloudAdsBanner raw = Raw("F", "force-update");
    raw.gameVersion = c.bannerVersion;
    raw.gamePackageIds = c.packages;
    const auto banner = raw.ToBanner();
    EXPECT_EQ(dynamic_cast<const ForceUpdateCloudBanner&>(*banner).IsOutdated(), c.outdated);
    // Both lines are expected on every row, including those that are not outdated. With no package
    // listed, the text after the colon is empty.
    EXPECT_TRUE(app.logs().Contains("Force update's package id: " + (c.packages.empty() ? "" : c.packages[0])));
    EXPECT_TRUE(app.logs().Contains(std::string("Gameversion: ") + c.running));
  }
}

}  // namespace
}  // namespace online_test
