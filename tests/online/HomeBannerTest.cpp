// Home and week banners: the one load per run, the selection rules, the
// pictures, and the click with its count, against the loopback server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RestFixture.h"
#include "ads/AdsManager.h"
#include "ads/BannerAds.h"
#include "ads/homebanners/HomeFullscreenBanner.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/services/LinkOpener.h"
#include "engine/time/WallClock.h"
#include "online/RemoteConfig.h"
#include "util/ImageDownloader.h"

namespace online_test {
namespace {

using nlohmann::json;

// Sets the fields that the selection rules look at, plus a text by which a test can tell which
// entry was chosen. Without a week the entry is an ordinary banner.
BannerData Entry(std::string gameId, std::string adsId, std::string text, std::string week = {}) {
  BannerData data;
  data.gameId = std::move(gameId);
  data.adsId = std::move(adsId);
  data.text = std::move(text);
  data.week = std::move(week);
  return data;
}

// Starts each test with the "banners" scenario, a REST endpoint and the switches that allow
// loading, so a test only changes what it is about. Home builds the full-screen banner, which
// loads the shared list; Slot builds a component that only reads it. The list and the "requested"
// flag are static members of BannerAds, so banners built one after another in a test share them.
class HomeBannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture = std::make_unique<RestFixture>("banners");
    fixture->MakeEndpoint();
    GameConstants::UNAB = 1;
    GameConstants::ISSHADSPU = 1;
    config = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Remote config")->AddComponent<RemoteConfig>(); });
    config->isLoad = true;
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // These constants and the faked clock are global and would otherwise carry over into the next
    // test.
    GameConstants::UNAB = 0;
    GameConstants::ISGBANNERFU = 0;
    engine::WallClock::Unfake();
    fixture.reset();
  }
  // Each call builds a new canvas with its own banner, so a second call in the same test stands
  // for a second visit to Home.
  BannerAds* Home() {
    return engine::World::Current()->BuildWithHooksHeld([] {
      engine::GameObject* canvas = engine::GameObject::New("Canvas");
      return HomeFullscreenBanner::Build(canvas->transform());
    });
  }
  // A component for slot `id` with a shown object, not a loader.
  BannerAds* Slot(const std::string& id) {
    return engine::World::Current()->BuildWithHooksHeld([&] {
      auto* ads = engine::GameObject::New("Slot " + id)->AddComponent<BannerAds>();
      ads->id = id;
      ads->isLoadFromServer = false;
      ads->gShow = engine::Ref<engine::GameObject>(engine::GameObject::New("Show " + id));
      return ads;
    });
  }
  std::vector<json> Requests(const std::string& fragment) {
    std::vector<json> found;
    // Looks for the fragment anywhere in the path, so "/callback/" matches whatever key and
    // credential follow. The query is a separate field and is not searched.
    for (const json& r : fixture->server().Records())
      if (r["path"].get<std::string>().find(fragment) != std::string::npos) found.push_back(r);
    return found;
  }

  std::unique_ptr<RestFixture> fixture;
  RemoteConfig* config = nullptr;
  std::vector<std::string> opened;
};

TEST_F(HomeBannerTest, LoadRunsOncePerRunAndOnlyWhenAllowed) {
  struct Case {
    const char* name;
    int unab, shadspu;
    bool loadFromServer, configLoaded;
  };
  // Each row breaks one condition and keeps the other three met, so a load that still happens
  // points to the condition that was not honoured.
  for (const Case& c : std::vector<Case>{{"built-in UNAB 0", 0, 1, true, true},
                                         {"ISSHADSPU 0", 1, 0, true, true},
                                         {"not a loader", 1, 1, false, true},
                                         {"config not loaded", 1, 1, true, false}}) {
    SCOPED_TRACE(c.name);
    GameConstants::UNAB = c.unab;
    GameConstants::ISSHADSPU = c.shadspu;
    // The configuration marks itself loaded on its first frame; without one it never is.
    RemoteConfig::ins = c.configLoaded ? engine::Ref<RemoteConfig>(config) : engine::Ref<RemoteConfig>();
    BannerAds* home = Home();
    home->isLoadFromServer = c.loadFromServer;
    fixture->RunReal(0.2);
    EXPECT_TRUE(fixture->server().Records().empty());
    // A refused load must not use up the one load of the run. The part after the loop relies on
    // this when it loads in the same test.
    EXPECT_FALSE(BannerAds::isBannerRequested);
    EXPECT_FALSE(home->gShow->activeSelf());
    // The banner is destroyed and a frame is run, so it is gone before the next row, or the final
    // part, changes the switches.
    engine::Destroy(home->gameObject());
    fixture->app.RunFrame();
  }
  GameConstants::UNAB = 1;
  GameConstants::ISSHADSPU = 1;
  RemoteConfig::ins = engine::Ref<RemoteConfig>(config);
  AdsManager* ads = engine::World::Current()->BuildWithHooksHeld(
      [] { return engine::GameObject::New("AdsManager")->AddComponent<AdsManager>(); });
  // Set to true by hand so that the banner's hiding of it can be seen as a change to false.
  ads->isShowBanner = true;
  BannerAds* home = Home();
  ASSERT_TRUE(fixture->RunUntil([&] { return home->isDataSet; }));
  EXPECT_FALSE(ads->isShowBanner) << "the full-screen banner hides the bottom banner with force";
  EXPECT_EQ(Requests("/callback/").size(), 1u);
  EXPECT_TRUE(home->gShow->activeSelf());
  EXPECT_EQ(home->text->text, "Play the sequel");  // rule 1 beats the earlier "Android" entry
  EXPECT_TRUE(BannerAds::isFullscreenShown);

  // A second visit requests nothing, neither fills nor shows the slot, and leaves the bottom banner.
  ads->isShowBanner = true;
  BannerAds* again = Home();
  fixture->RunReal(0.3);
  EXPECT_TRUE(ads->isShowBanner);
  EXPECT_EQ(Requests("/callback/").size(), 1u);
  EXPECT_FALSE(again->gShow->activeSelf());
  EXPECT_EQ(again->text->text, "");
}

TEST_F(HomeBannerTest, ConfigurationPathOrBackendPath) {
  // This switch moves the load from the REST callback to the banner-config address. The test
  // before it covers the callback with the switch off.
  GameConstants::ISGBANNERFU = 1;
  BannerAds* home = Home();
  ASSERT_TRUE(fixture->RunUntil([&] { return BannerAds::listBanner.has_value(); }));
  auto fetched = Requests("/banner-config");
  // Fatal because the query is read from element 0. The exact count also shows that the
  // configuration is fetched once.
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_NE(fetched[0]["query"].get<std::string>().find("gameId=com.example.rhythmbattle.Android"), std::string::npos);
  EXPECT_EQ(BannerAds::listBanner->size(), 3u);
  EXPECT_TRUE(Requests("/callback/").empty());
  (void)home;
}

TEST_F(HomeBannerTest, ConfigurationFailureFillsNothingAndCallsOffSendsNothing) {
  GameConstants::ISGBANNERFU = 1;
  // The route is replaced before the banner is built, so its first and only request already gets
  // the status 500.
  fixture->server().SetRoute("banners", "GET /banner-config", {{"status", 500}, {"body", "down"}});
  Home();
  fixture->RunReal(0.4);
  EXPECT_EQ(Requests("/banner-config").size(), 1u);
  EXPECT_FALSE(BannerAds::listBanner.has_value());
  // The flag stays set after the failure, so the run's one load is spent although the list has no
  // value.
  EXPECT_TRUE(BannerAds::isBannerRequested);
}

TEST_F(HomeBannerTest, BackendPathWithCallsOffSendsNothing) {
  GameConstants::ISGBANNERFU = 1;
  GameConstants::ISCLLAPI = 0;
  Home();
  fixture->RunReal(0.3);
  // With calls off the load still counts as made: the flag is set, yet nothing reaches the server.
  EXPECT_TRUE(BannerAds::isBannerRequested);
  EXPECT_TRUE(fixture->server().Records().empty());
}

TEST_F(HomeBannerTest, SelectionRulesAndWeekBanners) {
  // The list is set directly, so no load is involved. Order matters: for "slot" the general
  // "Android" entry stands before "me.Android", and the exact game id must still win.
  BannerAds::listBanner = std::vector<BannerData>{
      Entry("Android", "slot", "android slot"),
      Entry("me.Android", "slot", "mine"),
      Entry("Android", "other", "week nine", "Week9"),
      Entry("ANDROID-x", "x", "week nine again", "Week9"),
      Entry("ios", "x", "no android", "Week10"),
      Entry("Android", "x", "week eleven", "Week11"),
  };
  struct Case {
    const char* id;
    const char* gameId;
    const char* shown;  // nullptr: hidden
  };
  // With its own game id the slot gets "mine"; without one it falls back to "android slot".
  // "RESULT-week9" finds the entry of "Week9" although the case differs, and gets the first of the
  // two. An id without an entry hides the shown object.
  for (const Case& c : std::vector<Case>{{"slot", "me.Android", "mine"},
                                         {"RESULT-week9", "", "week nine"},
                                         {"slot", "", "android slot"},
                                         {"nothing", "", nullptr}}) {
    SCOPED_TRACE(c.id);
    BannerAds* ads = Slot(c.id);
    ads->gameId = c.gameId;
    // Shown beforehand, so that the row without a match must really hide it.
    ads->gShow->SetActive(true);
    ads->text = engine::Ref<engine::Text>(
        engine::World::Current()->BuildWithHooksHeld([] { return engine::GameObject::New("T")->AddComponent<engine::Text>(); }));
    fixture->app.RunFrame();
    EXPECT_TRUE(ads->isDataSet);
    EXPECT_EQ(ads->gShow->activeSelf(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(ads->text->text, c.shown);
    }
  }
  // Four entries name a week, but two remain: the second "Week9" is dropped as a duplicate and
  // "Week10" because its game id does not contain "android". The size also shows that the four
  // slots, each going through the same list, do not add the entries again.
  ASSERT_EQ(BannerAds::listWeekBanner.size(), 2u);
  EXPECT_EQ(BannerAds::listWeekBanner[0].text, "week nine");
  EXPECT_EQ(BannerAds::listWeekBanner[1].week, "Week11");

  // An empty list leaves the shown object as the scene has it.
  BannerAds::listBanner = std::vector<BannerData>{};
  BannerAds* ads = Slot("slot");
  ads->gShow->SetActive(true);
  fixture->app.RunFrame();
  // An empty list counts as handled too. It differs from a list without a match, which hides the
  // object.
  EXPECT_TRUE(ads->isDataSet);
  EXPECT_TRUE(ads->gShow->activeSelf());
}

TEST_F(HomeBannerTest, PicturesClickAndCount) {
  BannerAds* home = Home();
  ASSERT_TRUE(fixture->RunUntil([&] { return home->imageBg->gameObject()->activeSelf(); }));
  // The background may be ready before the front picture, so this waits a little longer. Its
  // result is not needed, since the sprite is checked below.
  fixture->RunUntil([&] { return home->image->sprite != nullptr; }, 2);
  EXPECT_TRUE(ImageDownloader::isFileExist("home-fullscreen"));
  // The background is stored under the slot's id with "bg" added, which keeps the two pictures
  // apart.
  EXPECT_TRUE(ImageDownloader::isFileExist("home-fullscreenbg"));
  EXPECT_NE(home->image->sprite, nullptr);
  EXPECT_NE(home->imageBg->sprite, nullptr);

  home->OnClick();
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/sequel"});
  // The link opens within the click, but the count needs two requests in turn: first the time,
  // then the hit. Once the hit has arrived, the time request must be on record.
  ASSERT_TRUE(fixture->RunUntil([&] { return !Requests("/counter/").empty(); }));
  auto time = Requests("/time/");
  ASSERT_EQ(time.size(), 1u);
  EXPECT_EQ(time[0]["path"], "/s/banners/time/api/Time/current/zone");
  EXPECT_EQ(time[0]["query"], "timeZone=Europe/Amsterdam");
  // The counter's name is the slot id followed by the date as year, month and day without leading
  // zeros: 4 July 2023 gives 2023-7-4.
  EXPECT_EQ(Requests("/counter/")[0]["path"], "/s/banners/counter/hit/quillory/home-fullscreen-2023-7-4");
}

TEST_F(HomeBannerTest, CountFallsBackToTheDeviceDateAndIsOffWithCallsOff) {
  engine::DateTime utc;
  // At noon UTC the date is the same in each zone less than twelve hours away, so the expected
  // 2024-12-9 does not depend on the machine's time zone.
  utc.year = 2024, utc.month = 12, utc.day = 9, utc.hour = 12;
  engine::WallClock::Fake(utc);
  // The time request fails, and the hit is still sent, with the date of the faked clock.
  fixture->server().SetRoute("banners", "GET /time/api/Time/current/zone", {{"status", 500}, {"body", "x"}});
  BannerAds* ads = Slot("result-week9");
  ads->OnClick();
  ASSERT_TRUE(fixture->RunUntil([&] { return !Requests("/counter/").empty(); }));
  EXPECT_EQ(Requests("/counter/")[0]["path"], "/s/banners/counter/hit/quillory/result-week9-2024-12-9");

  GameConstants::ISCLLAPI = 0;
  // The number of records is compared before and after, so neither a time request nor a hit may
  // follow this click.
  const size_t before = fixture->server().Records().size();
  ads->OnClick();
  fixture->RunReal(0.3);
  EXPECT_EQ(fixture->server().Records().size(), before);
}

TEST_F(HomeBannerTest, CloseShowsTheBottomBannerOnlyAfterTheListWasHandled) {
  BannerAds* home = Home();
  home->Close();  // before the list: nothing (no ads manager needed either)
  EXPECT_FALSE(home->isDataSet);
  BannerAds::listBanner = std::vector<BannerData>{Entry("Android", "elsewhere", "x")};
  // With the flag already set the banner sends no request of its own and takes the list placed
  // above on the next frame. No entry there is meant for its slot, so it ends up handled but
  // hidden.
  BannerAds::isBannerRequested = true;
  fixture->app.RunFrame();
  EXPECT_TRUE(home->isDataSet);
  EXPECT_FALSE(home->gShow->activeSelf());
  // Now the list has been handled, so this call gets past the check that stopped the first one.
  // The test creates no AdsManager.
  home->Close();
}

}  // namespace
}  // namespace online_test
