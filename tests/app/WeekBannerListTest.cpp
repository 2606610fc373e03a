// The week banners a banner list adds after the local weeks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayStateFixture.h"
#include "ads/BannerAds.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"

using namespace play_state_test;

namespace {

// The adsId "week" equals the id given to the BannerAds component below, so these entries are
// meant for it.
BannerData Week(std::string week, std::string gameId, std::string text) {
  BannerData data;
  data.week = std::move(week);
  data.gameId = std::move(gameId);
  data.text = std::move(text);
  data.adsId = "week";
  return data;
}

TEST(WeekBannerList, KeepsOneEntryPerForeignAndroidWeekInOrder) {
  engine::testing::HeadlessEngine app;
  auto catalogue = MakeWeeks(4, 1);
  // Local weeks are recognised by singer, so the banner whose week is "singer 1" counts as one
  // already present.
  for (int w = 0; w < 4; ++w) catalogue->listSong[w]->singer = "singer " + std::to_string(w);
  LevelController* level = MakePlayState(catalogue);
  ASSERT_EQ(level->GetMaxWeek(), 3);

  // Two of six survive. "nine" and "seven" stay, the latter because "android" is found inside the
  // game id in any letter case; the others are a local week, a repeat of Week9, an id without
  // android and an empty week.
  BannerAds::listBanner = std::vector<BannerData>{
      Week("Week9", "Android", "nine"),          Week("singer 1", "Android", "a local week"),
      Week("Week7", "com.x.ANDROID", "seven"),   Week("Week9", "Android", "nine again"),
      Week("Week8", "ios", "no android"),        Week("", "Android", "no week"),
  };
  auto* ads = engine::GameObject::New("Week banner")->AddComponent<BannerAds>();
  ads->id = "week";
  app.RunFrame();

  ASSERT_TRUE(ads->isDataSet);
  std::vector<std::string> kept;
  for (const BannerData& entry : BannerAds::listWeekBanner) kept.push_back(entry.text);
  EXPECT_EQ(kept, (std::vector<std::string>{"nine", "seven"}));
  // The highest local week index 3 plus the two kept banners gives 5.
  EXPECT_EQ(level->GetMaxWeek(), 5);
}

}  // namespace
