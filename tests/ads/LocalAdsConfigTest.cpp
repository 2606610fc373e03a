// The local provider's behaviour file, its banner size, its paid event and
// its application-state notices.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"

using engine::AdKind;

namespace {

// Call it after the engine is made, which provides the data folder, and before the provider is
// built, which reads the file as it is constructed. The unnamed stream closes at the end of the
// statement, so the text is on disk when the function returns.
void WriteConfig(const std::string& text) {
  std::ofstream(engine::AppPaths::persistentDataPath() / "local_ads.json") << text;
}

TEST(LocalAdsConfig, TheDataFolderFileSetsEachKindAndBadMembersKeepDefaults) {
  engine::testing::HeadlessEngine app;
  WriteConfig(R"({"interstitial": {"failToLoad": true, "fillFrames": 4},
                  "banner": {"width": 1080, "height": 168, "showFrames": "x"}})");
  engine::LocalAdsProvider ads(app.world());
  EXPECT_TRUE(ads.behaviour(AdKind::Interstitial).failToLoad);
  EXPECT_EQ(ads.behaviour(AdKind::Interstitial).fillFrames, 4);
  EXPECT_FALSE(ads.behaviour(AdKind::Rewarded).failToLoad) << "a missing kind keeps the defaults";
  EXPECT_EQ(ads.behaviour(AdKind::Banner).bannerWidth, 1080);
  // The text "x" is no number, so showFrames stays at its default of 3, while the width beside it
  // is still taken. The one warning names the member by kind and name.
  EXPECT_EQ(ads.behaviour(AdKind::Banner).showFrames, 3);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "banner.showFrames"), 1);
}

TEST(LocalAdsConfig, AnEmptyOrBrokenFileKeepsEveryDefault) {
  // An empty file, valid JSON that is not an object, and JSON that doesn't parse.
  for (const char* text : {"", "[1, 2]", "{broken"}) {
    SCOPED_TRACE(text);
    engine::testing::HeadlessEngine app;
    WriteConfig(text);
    engine::LocalAdsProvider ads(app.world());
    EXPECT_FALSE(ads.behaviour(AdKind::Interstitial).failToLoad);
  }
}

TEST(LocalAdsConfig, TheBannerIsScreenWideWithPhoneProportionsAndPaidIsRaisedOnlyWhenSet) {
  engine::testing::HeadlessEngine app;
  // Called for its effect: the provider has to be in place before Local() is used to reach it.
  engine::Ads::Get();
  engine::LocalAdsProvider& ads = *engine::Ads::Local();
  EXPECT_EQ(ads.networkName(), "local");
  ads.Load({AdKind::Banner, "b"}, {});
  app.RunFrames(3);
  const engine::BannerSize size = ads.bannerSize("b");
  EXPECT_EQ(size.width, engine::Screen::width());
  // For a width of 540 this is 84.375, rounded to 84.
  EXPECT_EQ(size.height, std::lround(size.width * 50.0 / 320.0));

  int paid = 0;
  engine::AdListener listener;
  // Adds 1 only when both the currency and the value match, so an event with wrong data would
  // leave the count unchanged.
  listener.paid = [&](const std::string& currency, int64_t value) { paid += currency == "USD" && value == 7; };
  // The listener is passed by value, so the same one can serve the second load.
  ads.Load({AdKind::Interstitial, "i"}, listener);
  app.RunFrames(3);
  ads.Show(AdKind::Interstitial, "i");
  app.RunFrames(6);
  // The first round runs with the default behaviour and proves that a shown ad alone raises no
  // paid event.
  EXPECT_EQ(paid, 0);
  engine::LocalAdBehaviour b;
  b.paid = true;
  b.paidValue = 7;
  ads.Configure(AdKind::Interstitial, b);
  // Loads again after the change, so that the second round runs wholly under the new behaviour.
  ads.Load({AdKind::Interstitial, "i"}, listener);
  app.RunFrames(3);
  ads.Show(AdKind::Interstitial, "i");
  app.RunFrames(6);
  EXPECT_EQ(paid, 1);
}

TEST(LocalAdsConfig, PauseAndResumeBecomeBackgroundAndForegroundNotices) {
  engine::testing::HeadlessEngine app;
  engine::Ads::Get();
  std::vector<engine::AppState> heard;
  // The subscription object has to be kept, since it stands for the listening. It is declared
  // after the list its listener writes to, so it would also be the first of the two to go.
  engine::Subscription listening = engine::Ads::Get().AddAppStateListener([&](engine::AppState s) { heard.push_back(s); });
  app.world().SendApplicationPause(true);
  app.world().SendApplicationPause(false);
  EXPECT_TRUE(heard.empty()) << "delivered like the ad callbacks, at a later frame";
  app.RunFrames(2);
  // Compares the whole list, so the order counts and a repeated notice would fail.
  EXPECT_EQ(heard, (std::vector{engine::AppState::Background, engine::AppState::Foreground}));
  listening.reset();
}

}  // namespace
