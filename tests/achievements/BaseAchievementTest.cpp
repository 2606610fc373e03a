// The shared achievement rules: keyword texts through the filters, summed
// progress, the secondary image, and which activities each kind takes.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/LostGameAchievement.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/WeekFilter.h"

using namespace achievement_test;

// Each filter gets the text the one before it returned. "Second Singer" belongs to week 2 while
// the song is Song One, so the mixed title shows which filter replaced which keyword.
TEST(BaseAchievement, KeywordsGoThroughTheFiltersInOrder) {
  AchievementWorld w;
  GeneralAchievement achievement;
  achievement.title = "~week~ ~singer~ ~songName~ ~mode~";
  achievement.content = "plain";
  // The week filter knows "~week~" and "~singer~" first; the song filter
  // only finds "~songName~" left; nobody knows "~mode~".
  achievement.filters = {WeekFilter::Create(2), std::make_shared<ProbeFilter>(), SongById("song1")};
  EXPECT_EQ(achievement.Title(), "2 Second Singer Song One ~mode~");
  EXPECT_EQ(achievement.Content(), "plain");
}

TEST(BaseAchievement, ProgressSumsTheFilters) {
  AchievementWorld w;
  GeneralAchievement achievement;
  achievement.id = "sum";
  auto a = std::make_shared<ProbeFilter>(true, AchievementProgress(2, 5));
  auto b = std::make_shared<ProbeFilter>(true, AchievementProgress(1, 3));
  // The middle probe has no progress of its own and adds nothing. Currents and targets are summed
  // apart: 2 + 1 = 3 and 5 + 3 = 8.
  achievement.filters = {a, std::make_shared<ProbeFilter>(), b};
  const AchievementProgress progress = achievement.Progress();
  EXPECT_EQ(progress.Current(), 3);
  EXPECT_EQ(progress.Target(), 8);
}

TEST(BaseAchievement, SecondaryIconNeedsAnAvatarFilter) {
  AchievementWorld w;
  GeneralAchievement achievement;
  achievement.id = "icon";
  achievement.filters = {SongById("song1")};
  // The song filter alone is not enough: with the flag off, SecondaryIcon() throws as if no avatar
  // filter were there.
  EXPECT_FALSE(achievement.UseAvatarAchievementFilter()) << "usedSongOrWeekSprite is off";
  try {
    achievement.SecondaryIcon();
    ADD_FAILURE() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Achievement icon doesn't have any avatar achievement filter");
  }
  achievement.usedSongOrWeekSprite = true;
  EXPECT_TRUE(achievement.UseAvatarAchievementFilter());
  auto icon = std::make_shared<engine::Sprite>();
  // The icon is set after the filter was made and is still found, so it is looked up at the call,
  // not copied at creation.
  w.level->listSong[0]->opCharacterIcon = icon;
  EXPECT_EQ(achievement.SecondaryIcon(), icon);
}

TEST(BaseAchievement, KindsTakeTheirOwnActivities) {
  struct Case {
    const char* name;
    // Match() takes a raw pointer, so the table owns the activity for as long as the cases run.
    std::shared_ptr<GameActivityBase> activity;
    bool general, lost;
  };
  AchievementWorld w;
  const Case cases[] = {
      {"finished song", Finished("song1"), true, false},
      {"finished tutorial", Finished("tutorial"), false, false},
      {"action", Action("cheer"), true, false},
      {"lost game", Lost("song1"), false, true},
      {"lost tutorial", Lost("tutorial"), false, true},
  };
  // All cases share one world, so the number keeps their ids apart: "general0" ends up collected,
  // and "general1" must still start uncollected.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto filter = std::make_shared<ProbeFilter>();
    GeneralAchievement general;
    general.id = "general" + std::to_string(n);
    general.filters = {filter};
    LostGameAchievement lost;
    lost.id = "lost" + std::to_string(n++);
    lost.filters = {filter};
    EXPECT_EQ(general.Match(c.activity.get()), c.general);
    EXPECT_EQ(lost.Match(c.activity.get()), c.lost);
    // Both achievements hold this same probe, so it is asked once per kind that takes the
    // activity: 1 + 0 for a finished song, 0 + 0 for a finished tutorial.
    EXPECT_EQ(filter->asked.size(), static_cast<size_t>(c.general) + static_cast<size_t>(c.lost))
        << "a refused activity asks no filter";
    EXPECT_EQ(general.Collected(), c.general);
    EXPECT_EQ(lost.Collected(), c.lost);
  }
  GeneralAchievement none;
  EXPECT_FALSE(none.Match(nullptr));
}

TEST(BaseAchievement, EveryFilterIsAskedWithItsOwnEvent) {
  AchievementWorld w;
  GeneralAchievement achievement;
  achievement.id = "all";
  auto no = std::make_shared<ProbeFilter>(false), yes = std::make_shared<ProbeFilter>(true);
  // The refusing filter comes first on purpose. An achievement keeps asking after a no, unlike
  // CombinedFilter, so a counter further down the list still sees the event.
  achievement.filters = {no, yes};
  EXPECT_FALSE(achievement.Match(Finished().get()));
  ASSERT_EQ(yes->asked, std::vector<std::string>{"all"}) << "asked after a no, with the achievement's id";
  // The probes still hold their events here, so different addresses mean two separate event
  // objects.
  EXPECT_NE(no->events[0].get(), yes->events[0].get());
  EXPECT_FALSE(achievement.Collected());
}
