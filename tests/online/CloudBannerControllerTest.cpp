// The cloud banner controller on Home's layout against the loopback banner
// service: when it starts, where the list comes from, what is shown and
// reported, what is cached; then the items' stepping, clicks and the
// force-update panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CloudBannerFixture.h"
#include "ads/EmptyBannerCollection.h"
#include "ads/cloudbanners/CloudAdsBannerCache.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"
#include "util/GameExtensions.h"

namespace online_test {
namespace {

using engine::DateTime;
using engine::LogLevel;
using engine::WallClock;
using nlohmann::json;

IBannerCacheStore& Store() { return StoreRegistry::Instance().GetBannerCacheStore(); }
// The stored text as it is, or "" when nothing is stored. Tests compare it before and after a
// load, so even a rewrite with the same banners but a new date shows up.
std::string CacheText() { return engine::PreferenceStore::Default().GetString("AdsBannersCacheKey", ""); }

// Ids in stored order, read through the cache class. It is also polled before a list has been
// saved, so it relies on GetCachedBanners returning a list object even then.
std::vector<std::string> CachedIds() {
  std::vector<std::string> ids;
  const auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  for (const auto& banner : cached->banners) ids.push_back(banner.id);
  return ids;
}

// A cached list of one support banner "old", saved `hoursAgo` before now.
void CacheOld(double hoursAgo) {
  CloudAdsBannerCollection old;
  RawCloudAdsBanner banner;
  banner.id = "old";
  banner.adsId = "support";
  old.banners = {banner};
  old.bannerOrders = {"old"};
  // Hours become whole seconds. With the clock at 09:00 on 30 December, 25 gives -90000 seconds,
  // so the list is dated 08:00 on 29 December.
  old.savedDate = GameExtensions::ToDateText(WallClock::LocalNow().AddSeconds(-static_cast<int64_t>(hoursAgo * 3600)));
  CloudAdsBannerCache::SaveBanners(Store(), old);
}

// Looks at the item's own active flag, not at its parents, so an item switched on under a closed
// screen counts as shown. An empty reference counts as not shown.
bool Shown(const engine::Ref<CloudAdsBannerItemController>& item) { return item && item->gameObject()->activeSelf(); }

// GoogleTest builds a new instance for each TEST_F, so the world, server records and logs in `f`
// start afresh per test. Within one test they pile up across loads.
class CloudBannerController : public ::testing::Test {
 protected:
  // Cache ages and saved dates are measured against this date instead of the machine's. Tests move
  // it with WallClock::Advance when a list has to grow old.
  void SetUp() override { WallClock::Fake(DateTime{2026, 12, 30, 9, 0, 0}); }

  // Builds Home's layout and runs until the controller has its answer: a
  // view reported, a failure logged, or its list request answered with
  // nothing left in flight.
  CloudAdsBannerController* LoadHome() {
    CloudAdsBannerController* controller = f.BuildHome();
    // Both counts are taken before waiting, so that in a test that loads twice the requests of the
    // earlier load do not end the wait for the later one.
    const size_t views = f.BannerRequests("/view").size();
    const size_t asked = f.BannerRequests().size();
    f.RunUntil(
        [&] {
          // The last condition covers answers that lead to neither a report nor a warning, such as
          // an empty list. The log has no starting count as the requests do: a failure line left
          // from an earlier load ends the wait at once.
          return f.BannerRequests("/view").size() > views || f.app.logs().Contains("Could not get banner") ||
                 (f.BannerRequests().size() > asked && !f.Exchanging());
        });
    // The server records a view when it arrives, while its answer may still be on the way. These
    // 25 frames (0.05 × 500), and the wait for open requests after them, let the client finish
    // handling it.
    f.RunReal(0.05);
    return controller;
  }

  CloudBannerFixture f;
};

TEST_F(CloudBannerController, WaitsForTheRemoteConfigurationEveryFrame) {
  f.SetList({CloudBanner("Y1", "home-banner")});
  // Cleared before the layout is built, so the controller's first frame already finds the
  // configuration not loaded.
  f.config->isLoad = false;
  CloudAdsBannerController* controller = f.BuildHome();
  // 100 frames go by without a request or the flag being set, so the controller has to look again
  // on later frames instead of giving up after the first.
  f.RunReal(0.2);
  EXPECT_FALSE(controller->isBannerRequested);
  EXPECT_TRUE(f.BannerRequests().empty());
  f.config->isLoad = true;
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/view").size() == 1; }));
  EXPECT_TRUE(controller->isBannerRequested);
  EXPECT_EQ(f.BannerRequests().size(), 1u);
  EXPECT_TRUE(Shown(controller->homeAdsBanner));
}

TEST_F(CloudBannerController, AnySwitchThatForbidsItStopsItForGood) {
  struct Case {
    const char* label;
    // The values that allow banners are 0, 1, 1 in this order, as restored further down. Each case
    // changes exactly one of them, so a failure points to a single switch.
    int unab, shadspu, cllapi;
  };
  for (const Case& c : {Case{"UNAB 1", 1, 1, 1}, Case{"ISSHADSPU 0", 0, 0, 1}, Case{"ISCLLAPI 0", 0, 1, 0}}) {
    SCOPED_TRACE(c.label);
    f.SetList({CloudBanner("Y1", "home-banner")});
    CacheOld(30);  // expired: only the switch keeps it from fetching
    const std::string cache = CacheText();
    GameConstants::UNAB = c.unab;
    GameConstants::ISSHADSPU = c.shadspu;
    GameConstants::ISCLLAPI = c.cllapi;
    CloudAdsBannerController* controller = f.BuildHome();
    f.RunReal(0.2);
    // The flag is set although nothing was sent: it marks the controller's one start as used up,
    // not a request as made. That is why restoring the switches has no effect on this controller.
    EXPECT_TRUE(controller->isBannerRequested);
    // Switched back on, this controller still never starts again.
    GameConstants::UNAB = 0;
    GameConstants::ISSHADSPU = 1;
    GameConstants::ISCLLAPI = 1;
    f.RunReal(0.2);
    // Looks at the server's whole record, not just banner requests. The record carries over
    // between cases, so a request from an earlier case would fail the later ones too.
    EXPECT_TRUE(f.server().Records().empty());
    for (auto* item : {&controller->fullScreenAdsBanner, &controller->homeAdsBanner, &controller->supportAdsBanner,
                       &controller->forceUpdateBanner})
      EXPECT_FALSE(Shown(*item));
    EXPECT_EQ(CacheText(), cache);
    // Destroys the parent of the controller, and with it the screens beside it, so that the next
    // case does not run next to this layout.
    engine::Destroy(controller->transform()->parent()->gameObject());
  }
}

TEST_F(CloudBannerController, AFreshCacheIsShownAndReportedWithoutAFetchOrARewrite) {
  // One hour is within the cache's lifetime, while the next test shows that 24 hours is not.
  CacheOld(1);
  const std::string cache = CacheText();
  CloudAdsBannerController* controller = LoadHome();
  EXPECT_TRUE(f.BannerRequests().empty()) << "no GET";
  EXPECT_TRUE(f.app.logs().Contains("LOAD BANNER FROM CACHE"));
  EXPECT_TRUE(Shown(controller->supportAdsBanner));
  // The view is reported even though the banner came from the cache: skipping the fetch does not
  // skip the report.
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"old"}));
  EXPECT_EQ(CacheText(), cache);
}

TEST_F(CloudBannerController, AnExpiredCacheFetchesShowsEachKindReportsTheFirstsAndCachesTheAnswer) {
  // A list dated exactly 24 hours back already counts as expired, so the boundary belongs to the
  // expired side.
  CacheOld(24);
  // Two banners share the home kind and "E" has a kind that no item shows. This separates what is
  // shown, what is reported and what is cached.
  f.SetList({CloudBanner("X", "home-fullscreen", "Full"), CloudBanner("Y", "home-banner", "Home"),
             CloudBanner("Z", "support", "Help"), CloudBanner("Y0", "home-banner"), CloudBanner("E", "junk")});
  CloudAdsBannerController* controller = LoadHome();
  const auto gets = f.BannerRequests();
  // Stops the test here when no request came, since the lines below index the first element.
  ASSERT_FALSE(gets.empty());
  EXPECT_EQ(gets[0]["method"], "GET");
  EXPECT_EQ(gets[0]["query"], "gamePackageId=com.example.rhythmbattle&os=android");
  EXPECT_EQ(gets[0]["headers"]["cloudtoken"], kToken);
  EXPECT_TRUE(Shown(controller->fullScreenAdsBanner));
  EXPECT_TRUE(Shown(controller->homeAdsBanner));
  EXPECT_TRUE(Shown(controller->supportAdsBanner));
  EXPECT_FALSE(Shown(controller->forceUpdateBanner));
  EXPECT_EQ(controller->homeAdsBanner->content->text, "Home");
  // One request carries the first banner of each kind, joined by commas. Y0 is second in its kind
  // and E has no item, so neither is reported, yet both are cached.
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"X,Y,Z"}));
  EXPECT_EQ(CachedIds(), (std::vector<std::string>{"X", "Y", "Z", "Y0", "E"}));
}

TEST_F(CloudBannerController, OnlyTheKindsThatCameAreShownAndReported) {
  f.SetList({CloudBanner("Y1", "home-banner"), CloudBanner("Y2", "home-banner")});
  CloudAdsBannerController* controller = LoadHome();
  EXPECT_TRUE(Shown(controller->homeAdsBanner));
  EXPECT_FALSE(Shown(controller->fullScreenAdsBanner));
  EXPECT_FALSE(Shown(controller->supportAdsBanner));
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"Y1"}));
  EXPECT_EQ(CachedIds(), (std::vector<std::string>{"Y1", "Y2"}));
}

TEST_F(CloudBannerController, AFailedFetchShowsNothingKeepsTheCacheAndTheNextLoadAsksAgain) {
  struct Case {
    const char* label;
    json answer;
    const char* limit = nullptr;  // the request's limit, when not the fixture's second
  };
  // This list would be accepted with status 200, so in the second case only the status can cause
  // the failure.
  const json list = {{"banners", {CloudBanner("Y1", "home-banner")}}, {"bannerOrders", json::array()}};
  const Case cases[] = {{"500 HTML page", {{"status", 500}, {"body", "<html><body>Internal error</body></html>"}}},
                        {"500 with a well-formed list", {{"status", 500}, {"json", list}}},
                        {"404 {}", {{"status", 404}, {"json", json::object()}}},
                        {"401 refusal", {{"status", 401}, {"json", {{"success", false}}}}},
                        {"200 marked failed", {{"json", {{"success", false}, {"banners", json::array()}}}}},
                        {"200 without a list", {{"json", {{"bannerOrders", json::array()}}}}},
                        {"dropped", {{"drop", true}}},
                        {"not json", {{"body", "not json"}}},
                        {"held past a 50 ms limit", {{"hold", true}}, "0.05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Lives for one pass of the loop, so the short limit applies to the held answer alone. It is
    // set before LoadHome because the request is made in there.
    std::optional<ScopedEnv> limit;
    if (c.limit) limit.emplace("GAME_BACKEND_TIMEOUT_SECONDS", c.limit);
    f.SetAnswer(c.answer);
    // Saved again for each case: an expired list is what makes the controller fetch, and its text
    // is what a failed fetch must leave untouched.
    CacheOld(25);
    const std::string cache = CacheText();
    const size_t gets = f.BannerRequests().size();
    // LoadHome takes a failure line in the log as its answer, so the line of the previous case has
    // to go. The count of 1 below is then this case's own.
    f.app.logs().Clear();
    CloudAdsBannerController* controller = LoadHome();
    EXPECT_EQ(f.app.logs().Count(LogLevel::Warning, "Could not get banner"), 1);
    // Exactly one more request than before, so a failure is not retried by the same controller.
    // The server's record spans the cases, hence the difference instead of a fixed number.
    EXPECT_EQ(f.BannerRequests().size(), gets + 1);
    EXPECT_TRUE(f.BannerRequests("/view").empty());
    EXPECT_FALSE(Shown(controller->fullScreenAdsBanner) || Shown(controller->homeAdsBanner) ||
                 Shown(controller->supportAdsBanner) || Shown(controller->forceUpdateBanner));
    EXPECT_EQ(CacheText(), cache);
    engine::Destroy(controller->transform()->parent()->gameObject());
  }
  f.SetList({CloudBanner("Y1", "home-banner")});
  CloudAdsBannerController* controller = LoadHome();
  EXPECT_TRUE(Shown(controller->homeAdsBanner)) << "the next load asks again";
  EXPECT_EQ(CachedIds(), (std::vector<std::string>{"Y1"}));
}

TEST_F(CloudBannerController, AnEmptyListIsARealAnswerCachedDatedNow) {
  // An empty "banners" array is accepted, whereas the answer without that key in the failure cases
  // is not. The missing "bannerOrders" does no harm here.
  f.SetAnswer({{"json", {{"banners", json::array()}}}});
  CacheOld(25);
  CloudAdsBannerController* controller = LoadHome();
  // Waits for the cached "old" to be replaced by the empty list. The result is not checked here,
  // as the expectations below fail if it never happens.
  f.RunUntil([&] { return CachedIds().empty(); }, 2);
  EXPECT_FALSE(f.app.logs().Contains("Could not get banner"));
  EXPECT_FALSE(Shown(controller->homeAdsBanner) || Shown(controller->supportAdsBanner));
  EXPECT_TRUE(f.BannerRequests("/view").empty());
  const auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  EXPECT_TRUE(cached->banners.empty());
  EXPECT_EQ(cached->savedDate, GameExtensions::ToDateText(WallClock::LocalNow()));
  // Being dated now, the empty list counts as fresh, so "no banners" is remembered like any other
  // answer.
  EXPECT_FALSE(cached->Expired());
}

TEST_F(CloudBannerController, AListIsShownAndCachedWithinItsLimits) {
  std::vector<json> banners;
  // One byte over the caption limit and placed first, so it would be the banner shown if it were
  // not left out.
  banners.push_back(CloudBanner("long", "home-banner", std::string(CloudAdsBannerCollection::kMaxTextBytes + 1, 'x')));
  // These bring the list to 61. The long one is dropped without using up a place, so the 50 kept
  // are Y1 to Y50; if it did count, the last would be Y49.
  for (int i = 1; i <= 60; ++i) banners.push_back(CloudBanner("Y" + std::to_string(i), "home-banner", "Home"));
  f.SetList(banners);
  CloudAdsBannerController* controller = LoadHome();
  EXPECT_EQ(controller->homeAdsBanner->banners.size(), CloudAdsBannerCollection::kMaxBanners);
  EXPECT_EQ(controller->homeAdsBanner->banners.front()->Id, "Y1") << "the long caption is left out";
  EXPECT_EQ(f.app.logs().Count(LogLevel::Warning, "Cloud banners: left out banner 1 of the list"), 1);
  EXPECT_EQ(f.app.logs().Count(LogLevel::Warning, "Cloud banners: kept 50 of 61 banners"), 1);
  const auto cached = CachedIds();
  ASSERT_EQ(cached.size(), CloudAdsBannerCollection::kMaxBanners);
  EXPECT_EQ(cached.back(), "Y50");
}

TEST_F(CloudBannerController, AListOverTheAnswerLimitIsAFailedFetch) {
  // The caption alone is 4000 bytes, under the limit of 4096. The rest of the answer has to add
  // more than 96 bytes to go over.
  ScopedEnv limit("GAME_BACKEND_MAX_ANSWER_BYTES", "4096");
  f.SetList({CloudBanner("Y1", "home-banner", std::string(4000, 'x'))});
  CacheOld(25);
  const std::string cache = CacheText();
  CloudAdsBannerController* controller = LoadHome();
  // The failure is logged twice on purpose of the check: once with its cause and once with the
  // general line that other failed fetches give.
  EXPECT_EQ(f.app.logs().Count(LogLevel::Warning, "Cloud banners: answer too large"), 1);
  EXPECT_EQ(f.app.logs().Count(LogLevel::Warning, "Could not get banner"), 1);
  EXPECT_FALSE(Shown(controller->homeAdsBanner));
  EXPECT_EQ(CacheText(), cache);
}

TEST_F(CloudBannerController, AnAnswerWithAnEmptyDateIsShownAndCachedDatedNow) {
  f.SetList({CloudBanner("Y1", "home-banner")}, "");
  CloudAdsBannerController* controller = LoadHome();
  EXPECT_TRUE(Shown(controller->homeAdsBanner));
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"Y1"}));
  const auto cached = CloudAdsBannerCache::GetCachedBanners(Store());
  EXPECT_EQ(cached->savedDate, GameExtensions::ToDateText(WallClock::LocalNow()));
  // `cached` was read before the clock moved and is asked again now, so Expired compares the saved
  // date with the clock at the time of the call.
  WallClock::Advance(24 * 3600);
  EXPECT_TRUE(cached->Expired()) << "it expires as any other";
}

TEST_F(CloudBannerController, AControllerGoneBeforeTheAnswerShowsNothingButCachesTheList) {
  // The server keeps this answer back until ReleaseHeld, which lets the test remove the controller
  // while the request is still open.
  f.SetAnswer({{"hold", true},
               {"json", {{"banners", {CloudBanner("Y1", "home-banner")}}, {"bannerOrders", json::array()}}}});
  CloudAdsBannerController* controller = f.BuildHome();
  // Taken now because the controller can no longer be asked for its item once it is gone. Shown
  // copes if the item goes too.
  engine::Ref<CloudAdsBannerItemController> home = controller->homeAdsBanner;
  // Waiting for the held request as well as the flag makes sure the server has received it.
  // Destroying the controller earlier could mean that no request was ever sent.
  ASSERT_TRUE(f.RunUntil([&] { return controller->isBannerRequested && f.server().HeldCount() == 1; }));
  // A destroyed object lives to the end of its frame: the answer is let go
  // only once the controller is really gone, or a busy machine's scheduling
  // could hand it to a controller that is still there.
  engine::Ref<CloudAdsBannerController> gone(controller);
  engine::Destroy(controller->gameObject());
  ASSERT_TRUE(f.RunUntil([&] { return !gone; }));
  f.server().ReleaseHeld();
  // Saving the list must not depend on the controller, which no longer exists when the answer
  // arrives.
  ASSERT_TRUE(f.RunUntil([&] { return CachedIds() == std::vector<std::string>{"Y1"}; }, 3));
  f.RunReal(0.1);
  EXPECT_FALSE(Shown(home));
  EXPECT_TRUE(f.BannerRequests("/view").empty());
}

TEST_F(CloudBannerController, AForceUpdateBannerIsShownAndReportedOnlyWhenItAppliesHere) {
  engine::Platform::Get().appVersion = "1.0.0";
  f.SetList({CloudBanner("Y1", "home-banner"), ForceUpdateBanner("F", "1.0.0", {"com.other.game"})});
  CloudAdsBannerController* controller = LoadHome();
  // The list reaches the panel although the banner names another package, so the decision to show
  // is taken after the hand-over. An empty list here would make the next check prove nothing.
  EXPECT_EQ(controller->forceUpdateBanner->banners.size(), 1u) << "handed its list";
  EXPECT_FALSE(Shown(controller->forceUpdateBanner));
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"Y1"}));
  engine::Destroy(controller->transform()->parent()->gameObject());

  // The first load cached its answer dated now. Without ageing the cache, the second load would
  // show that list and never ask for the new one.
  CacheOld(25);
  f.SetList({CloudBanner("Y1", "home-banner"), ForceUpdateBanner("F", "9.9.9", {kPackage})});
  controller = LoadHome();
  EXPECT_TRUE(Shown(controller->forceUpdateBanner));
  EXPECT_EQ(controller->forceUpdateBanner->content->text, "Update now");
  // The reports of both loads are in the record, so only the last is compared. The force-update id
  // comes after the home id.
  EXPECT_EQ(f.ViewedIds().back(), "Y1,F");
}

TEST_F(CloudBannerController, ForceUpdateAtTheRunningVersionLeavesThePanelAsItWas) {
  engine::Platform::Get().appVersion = "1.2.3";
  // The banner names this package, so only the equal version keeps the panel hidden. Together with
  // the 9.9.9 case above, this shows that an update applies only to an older running version.
  f.SetList({ForceUpdateBanner("F", "1.2.3", {kPackage})});
  CloudAdsBannerController* controller = f.BuildHome();
  // The panel takes its banner even when it stays hidden, which gives the test a sign that the
  // list has been dealt with.
  f.RunUntil([&] { return controller->forceUpdateBanner->banner != nullptr; }, 2);
  f.RunReal(0.1);
  EXPECT_FALSE(Shown(controller->forceUpdateBanner));
  EXPECT_TRUE(f.BannerRequests("/view").empty()) << "nothing to report";
}

// Stepping, over home banners A, B, C.
TEST_F(CloudBannerController, StepsWrapBothWaysAndEachPressReportsTheShownBanner) {
  f.SetList({CloudBanner("A", "home-banner", "a"), CloudBanner("B", "home-banner", "b"),
             CloudBanner("C", "home-banner", "c")});
  CloudAdsBannerController* controller = LoadHome();
  CloudAdsBannerItemController* home = controller->homeAdsBanner.get();
  ASSERT_EQ(home->content->text, "a");
  struct Step {
    // A pointer to the item's button member, so that the table can name the button to press in
    // each step.
    engine::Ref<engine::Button> CloudAdsBannerItemController::*button;
    const char* shown;
  };
  // From A, back wraps to the last banner C and forward wraps to A again. The next two steps move
  // to B and back without wrapping.
  const Step steps[] = {{&CloudAdsBannerItemController::btnPrev, "C"},
                        {&CloudAdsBannerItemController::btnNext, "A"},
                        {&CloudAdsBannerItemController::btnNext, "B"},
                        {&CloudAdsBannerItemController::btnPrev, "A"}};
  // Starts with A because loading the list has already reported it. Each press then adds one id.
  std::vector<std::string> expected{"A"};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    (home->*s.button)->onClick.Invoke();
    expected.push_back(s.shown);
    // Waits for this press's report before the next press. Requests can overtake each other, and
    // the order of the ids is compared at the end.
    ASSERT_TRUE(f.RunUntil([&] { return f.ViewedIds().size() == expected.size(); }, 2));
    EXPECT_EQ(home->banner->Id, s.shown);
    // Captions are the ids in lower case: for "C" the sum is 'C' - 'A' + 'a', which is 'c'.
    EXPECT_EQ(home->content->text, std::string(1, static_cast<char>(s.shown[0] - 'A' + 'a')));
  }
  // 50 more frames give a surplus report the time to arrive before the whole sequence is compared.
  f.RunReal(0.1);
  EXPECT_EQ(f.ViewedIds(), expected) << "one report per press";
}

TEST_F(CloudBannerController, ASingleBannerStillReportsEveryPressAndAPressBeforeAnyListDoesNothing) {
  f.SetList({CloudBanner("S", "support"), CloudBanner("Y1", "home-banner")});
  CloudAdsBannerController* controller = LoadHome();
  controller->homeAdsBanner->btnNext->onClick.Invoke();
  controller->homeAdsBanner->btnPrev->onClick.Invoke();
  ASSERT_TRUE(f.RunUntil([&] { return f.ViewedIds().size() == 3; }, 2));
  // The support banner stands first in the list but is reported after the home banner: the order
  // follows the kinds, not the list. Both presses stay on Y1 and still count.
  EXPECT_EQ(f.ViewedIds(), (std::vector<std::string>{"Y1,S", "Y1", "Y1"}));

  // A home item that never got a list.
  f.SetList({CloudBanner("S", "support")});
  // The list cached by the first load is still fresh and contains a home banner, so it must expire
  // for the new list to be fetched.
  CacheOld(25);
  controller = LoadHome();
  CloudAdsBannerItemController* home = controller->homeAdsBanner.get();
  // Without a banner the item is not shown. Switching it on by hand tests the press itself on an
  // active item that has no list.
  home->gameObject()->SetActive(true);
  const size_t views = f.ViewedIds().size();
  home->btnNext->onClick.Invoke();
  home->btnPrev->onClick.Invoke();
  f.RunReal(0.2);
  EXPECT_EQ(f.ViewedIds().size(), views);
  EXPECT_EQ(home->banner, nullptr);
}

TEST_F(CloudBannerController, ShowFillsTheItemAndShowsTheBackgroundOnlyWhenThereIsOne) {
  json withPictures = CloudBanner("X", "home-fullscreen", "Full", "{server}/s/cloud-test/images/xbg.png");
  withPictures["imageUrl"] = "{server}/s/cloud-test/images/x.png";
  f.SetList({withPictures, CloudBanner("Z", "support", "Help")});
  CloudAdsBannerController* controller = LoadHome();
  CloudAdsBannerItemController* full = controller->fullScreenAdsBanner.get();
  CloudAdsBannerItemController* support = controller->supportAdsBanner.get();
  ASSERT_TRUE(f.RunUntil([&] { return f.Requests("/images/x.png").size() == 1; }, 2));
  ASSERT_TRUE(f.RunUntil([&] { return f.Requests("/images/xbg.png").size() == 1; }, 2));
  EXPECT_EQ(full->content->text, "Full");
  EXPECT_TRUE(Shown(controller->fullScreenAdsBanner));
  EXPECT_TRUE(full->backgroundLoader->gameObject()->activeSelf());
  EXPECT_EQ(support->content->text, "Help");
  EXPECT_FALSE(support->backgroundLoader) << "the support item has no background";

  // No picture addresses are set. The same item has just shown a background, so this checks that
  // Show switches it off again instead of leaving the previous one.
  RawCloudAdsBanner plain;
  plain.id = "X2";
  plain.adsId = "home-fullscreen";
  plain.text = "Plain";
  full->Show(CloudAdsBannerItemController::BannerList{std::shared_ptr<CloudAdsBanner>(plain.ToBanner())});
  EXPECT_EQ(full->content->text, "Plain");
  EXPECT_FALSE(full->backgroundLoader->gameObject()->activeSelf());
}

// The support screen is closed when the list arrives: its item takes the
// banner at once but asks for the picture only when the screen opens.
TEST_F(CloudBannerController, TheSupportItemUnderAClosedScreenLoadsItsPictureWhenTheScreenFirstShows) {
  json support = CloudBanner("Z", "support", "Help");
  support["imageUrl"] = "{server}/s/cloud-test/images/z.png";
  f.SetList({support});
  CloudAdsBannerController* controller = f.BuildHome();
  engine::GameObject* screen = controller->transform()->parent()->Find("CustomerSupport")->gameObject();
  // Closed before the first frame is run here, so the list is sure to arrive while the screen is
  // inactive.
  screen->SetActive(false);
  CloudAdsBannerItemController* item = controller->supportAdsBanner.get();
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/view").size() == 1; }));
  f.RunReal(0.2);
  // The item's own flag is on while its parent is off. This is what lets it become visible as soon
  // as the screen opens.
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->content->text, "Help");
  EXPECT_TRUE(f.Requests("/images/z.png").empty()) << "nothing is asked for while the screen is closed";
  EXPECT_FALSE(f.app.logs().Contains("routine not started"));

  screen->SetActive(true);
  // Waits for the texture, not just for the request. The screen is then closed and reopened with
  // the picture already loaded, which is the case where no second request may follow.
  ASSERT_TRUE(f.RunUntil([&] { return item->iconLoader->rawImage->texture != nullptr; }, 2));
  EXPECT_EQ(f.Requests("/images/z.png").size(), 1u);
  EXPECT_TRUE(item->iconLoader->gameObject()->activeInHierarchy());
  screen->SetActive(false);
  screen->SetActive(true);
  f.RunReal(0.2);
  EXPECT_EQ(f.Requests("/images/z.png").size(), 1u) << "a second opening asks again for nothing";
}

TEST_F(CloudBannerController, ATapMarksReportsOpensAndLogsTheClickWhileAFaultyLinkIsOnlyRefused) {
  json script = CloudBanner("Y2", "home-banner");
  script["url"] = "javascript:alert(1)";
  f.SetList({CloudBanner("Y1", "home-banner"), script});
  CloudAdsBannerController* controller = LoadHome();
  CloudAdsBannerItemController* home = controller->homeAdsBanner.get();
  // The mark, the opened link and the analytics event are checked with no frame in between, so
  // OnClick has to do them before it returns. Only the post to the server needs frames.
  home->OnClick();
  EXPECT_TRUE(f.app.logs().Contains("On banner clicked: home-banner, Y1"));
  EXPECT_TRUE(Store().IsClicked("Y1"));
  EXPECT_EQ(f.opened, (std::vector<std::string>{"https://store.example/Y1"}));
  EXPECT_EQ(f.analytics.designs, (std::vector<std::string>{"BannerAds:Click-home-banner"}));

  home->btnNext->onClick.Invoke();
  home->OnClick();
  EXPECT_TRUE(f.app.logs().Contains("On banner clicked: home-banner, Y2"));
  // A refused link stops the opening alone. The mark, the log line, the analytics event and the
  // post still happen for Y2, so the counts below are one link opened but two clicks recorded.
  EXPECT_TRUE(Store().IsClicked("Y2"));
  EXPECT_EQ(f.opened.size(), 1u) << "the script link is refused";
  EXPECT_EQ(f.analytics.designs.size(), 2u);
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/click").size() == 2; }, 2));
  // The two posts travel side by side, so either may arrive first.
  std::vector<std::string> bodies;
  for (const json& click : f.BannerRequests("/click")) bodies.push_back(click["body"]);
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{R"({"bannerId":"Y1","gamePackageId":"com.example.rhythmbattle","os":"android"})",
                                              R"({"bannerId":"Y2","gamePackageId":"com.example.rhythmbattle","os":"android"})"}));
}

TEST_F(CloudBannerController, TheForceUpdatePanelsTapReportsAndOpensEachTimeWithoutAMark) {
  engine::Platform::Get().appVersion = "1.0.0";
  f.SetList({ForceUpdateBanner("F", "9.9.9", {kPackage})});
  CloudAdsBannerController* controller = LoadHome();
  ASSERT_TRUE(Shown(controller->forceUpdateBanner));
  // Two taps with no frame between them must give two reports and two openings, so the first tap
  // neither hides the panel from the second nor marks the banner as done.
  controller->forceUpdateBanner->OnClick();
  controller->forceUpdateBanner->OnClick();
  ASSERT_TRUE(f.RunUntil([&] { return f.BannerRequests("/click").size() == 2; }, 2));
  EXPECT_EQ(f.opened, (std::vector<std::string>(2, "https://store.example/F")));
  // Unlike a home banner, a force-update banner leaves no click mark in the store, however often
  // it is tapped.
  EXPECT_FALSE(Store().IsClicked("F"));
  EXPECT_EQ(f.analytics.designs, (std::vector<std::string>(2, "BannerAds:Click-force-update")));
}

}  // namespace
}  // namespace online_test
