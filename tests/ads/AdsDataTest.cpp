// The ad unit data: built-in ids, remote overrides from the second load on,
// and the authoring import.
#include <gtest/gtest.h>

#include "ads/AdsData.h"
#include "app/GameConstants.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

// Checks loading and text import of the ad unit ids, each test on its own headless engine. Loading
// depends on the call order: an override set before the first Load shows only in the second, and
// only if it is not empty. The import tests start from Rules, feed ImportFromText alternating
// lines of label and id, and read the resulting ids and the log.
TEST(AdsData, TheFirstLoadKeepsTheBuiltInIdsAndLaterLoadsApplyNonEmptyOverrides) {
  engine::testing::HeadlessEngine app;
  GameConstants::ADSFULLID = "remote/full";
  GameConstants::ADSBANNER = "";
  auto first = AdsData::Load();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->adsAppId, "local-app~1");
  EXPECT_EQ(first->interstitialUnitId, "local/interstitial");
  GameConstants::ADSREWARD = "not an id";
  auto second = AdsData::Load();
  EXPECT_EQ(second->interstitialUnitId, "remote/full");
  EXPECT_EQ(second->rewardedUnitId, "not an id") << "any non-empty value replaces the id";
  EXPECT_EQ(second->bannerUnitId, "local/banner") << "an empty value keeps it";
  EXPECT_EQ(second->appOpenUnitId, "local/app-open");
  EXPECT_EQ(second->rewardedInterstitialUnitId, "local/rewarded-interstitial");
}

AdsData Rules() {
  AdsData data;
  data.bannerUnitIdMapping.key = "banner";
  // The label "Rewarded Interstitial" contains both words, so this rule and the next each name the
  // other's word as well; the tests expect u/refull to reach neither of them.
  data.interstitialUnitIdMapping = {"interstitial", "rewarded", ""};
  data.rewardedUnitIdMapping = {"rewarded", "interstitial", ""};
  data.rewardedInterstitialUnitIdMapping.key = "rewarded interstitial";
  data.appOpenUnitIdMapping.key = "app open";
  return data;
}

// Windows line ends and mixed upper and lower case are deliberate input: the ids must come out
// without the carriage return, and the labels must still fit the lower-case keys.
const char* kAllIds =
    "APP ID\r\napp~1\r\nBANNER\r\nu/banner\r\nINTERSTITIAL\r\nu/full\r\nRewarded\r\nu/reward\r\n"
    "Rewarded Interstitial\r\nu/refull\r\nApp Open\r\nu/open";

TEST(AdsDataImport, UpperCaseLabelsFillEveryIdAndTheChecksPass) {
  engine::testing::HeadlessEngine app;
  AdsData data = Rules();
  data.importText = kAllIds;
  data.ImportFromText();
  EXPECT_EQ(data.adsAppId, "app~1");
  EXPECT_EQ(data.bannerUnitId, "u/banner");
  EXPECT_EQ(data.interstitialUnitId, "u/full");
  EXPECT_EQ(data.rewardedUnitId, "u/reward");
  EXPECT_EQ(data.rewardedInterstitialUnitId, "u/refull");
  EXPECT_EQ(data.appOpenUnitId, "u/open");
  EXPECT_TRUE(app.logs().Contains(AdsData::kImportSuccessLog));
}

TEST(AdsDataImport, ACapitalKeyNeverMatchesAndAnOddCountGoesOn) {
  engine::testing::HeadlessEngine app;
  AdsData data = Rules();
  // Labels are compared in lower case but the key is taken as written, so a capital letter in it
  // can never match.
  data.bannerUnitIdMapping.key = "Banner";
  // The text has 12 lines, six pairs; one more makes 13.
  data.importText = std::string(kAllIds) + "\nextra";
  data.ImportFromText();
  EXPECT_TRUE(app.logs().Contains(AdsData::kOddLinesError));
  EXPECT_EQ(data.interstitialUnitId, "u/full") << "the import went on";
  EXPECT_EQ(data.bannerUnitId, "") << "never matched, then emptied by its check";
  EXPECT_FALSE(app.logs().Contains(AdsData::kImportSuccessLog));
}

TEST(AdsDataImport, AnAppIdWithoutTildeStopsAtTheFirstCheck) {
  engine::testing::HeadlessEngine app;
  AdsData data = Rules();
  std::string text = kAllIds;
  text.replace(text.find("app~1"), 5, "app-1");
  data.importText = text;
  data.ImportFromText();
  EXPECT_EQ(data.adsAppId, "");
  // The ids are filled before the checks run, so stopping at the app id leaves the others in
  // place.
  EXPECT_EQ(data.bannerUnitId, "u/banner");
  EXPECT_EQ(data.appOpenUnitId, "u/open");
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1);
}

}  // namespace
