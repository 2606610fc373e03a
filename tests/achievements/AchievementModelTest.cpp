// The achievement model beyond its first rules: the secondary image of a
// song filter and of a counting filter over one, texts computed on every
// read, the five mode-unlock presets, and the kinds with no filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AchievementFixture.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/LostGameAchievement.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/SongFilter.h"
#include "engine/scene/Resources.h"

using namespace achievement_test;

namespace {

// Two loads of one path give two sprites of the same picture.
bool SameImage(const std::shared_ptr<engine::Sprite>& a, const std::shared_ptr<engine::Sprite>& b) {
  // A missing sprite or texture counts as a difference, even when both sides are missing, so a
  // preset without an icon cannot pass as equal.
  if (!a || !b || !a->texture() || !b->texture()) return false;
  const engine::Texture2D& x = *a->texture();
  const engine::Texture2D& y = *b->texture();
  // Sizes are compared before pixels because the pixels are one flat run: a 2 by 8 and a 4 by 4
  // picture could hold the same sequence.
  return a->name == b->name && x.width() == y.width() && x.height() == y.height() &&
         std::ranges::equal(x.pixels(), y.pixels());
}

TEST(AchievementModel, TheSecondaryImageOfASongFilterAndOfACounterOverOne) {
  AchievementWorld w;
  auto icon = std::make_shared<engine::Sprite>();
  // The image belongs to the song, not to the filter, so the filter has to find it through the
  // song's id.
  w.level->listSong[0]->opCharacterIcon = icon;
  auto counter = std::make_shared<NoneVolatineCountableFilter>();
  counter->count = 3;
  // The counter has no image of its own; the expected one comes from the song filter among its
  // targets.
  counter->targets = {SongById("song1")};
  struct Case {
    const char* name;
    FilterPtr filter;
    std::shared_ptr<engine::Sprite> expected;
  };
  // The third case keeps two questions apart: a song filter makes the achievement an avatar one
  // even when its song has no image, and the secondary icon is then null.
  for (const Case& c : {Case{"song filter", SongById("song1"), icon}, Case{"counter over a song filter", counter, icon},
                        Case{"song without an image", SongById("song2"), nullptr}}) {
    GeneralAchievement achievement;
    achievement.id = "icon";
    achievement.usedSongOrWeekSprite = true;
    achievement.filters = {c.filter};
    ASSERT_TRUE(achievement.UseAvatarAchievementFilter()) << c.name;
    // Shared pointers compare by address, so this asks for the song's own sprite and not for an
    // equal picture.
    EXPECT_EQ(achievement.SecondaryIcon(), c.expected) << c.name;
  }
}

// The fields keep the "~songName~" pattern, and the methods of the same names return it filled in.
TEST(AchievementModel, TitleAndContentAreComputedOnEveryRead) {
  AchievementWorld w;
  GeneralAchievement achievement;
  achievement.title = "Win ~songName~";
  achievement.content = "Play ~songName~";
  achievement.filters = {SongById("song1")};
  EXPECT_EQ(achievement.Title(), "Win Song One");
  auto renamed = std::make_shared<Song>("song1", "song1", "Song Renamed", "First Singer", true, false, true, true);
  // A new song object with the same id replaces the whole list. Text kept from the first read, or
  // a held pointer to the old song, would still say "Song One".
  w.level->listSong = {renamed};
  EXPECT_EQ(achievement.Title(), "Win Song Renamed");
  EXPECT_EQ(achievement.Content(), "Play Song Renamed");
}

TEST(AchievementModel, TheModeUnlockPresets) {
  AchievementWorld w;
  struct Case {
    std::shared_ptr<GeneralAchievement> preset;
    const char* title;
    const char* mode;
  };
  const Case cases[] = {
      {GeneralAchievement::TwoJiverModeAchievement(), "Two Jiver mode is unlocked", "Two Jiver"},
      {GeneralAchievement::ShottingModeAchievement(), "Shooting mode is unlocked", "Shooting"},
      {GeneralAchievement::SkipstoneModeAchievement(), "Skipstone mode is unlocked", "Skipstone"},
      {GeneralAchievement::ChallengeAchievement(), "Challenge mode is unlocked", "Challenge"},
      {GeneralAchievement::NodeUpModeAchievement(), "Note Up mode is unlocked", "Note Up"},
  };
  const auto icon = engine::Resources::Load<engine::Sprite>("achievements/unlock_mode_icon");
  ASSERT_TRUE(icon) << "the unlock icon ships with the game";
  // The mode text is spelled out for each case because it differs from some preset names:
  // NodeUpModeAchievement reads "Note Up".
  for (const Case& c : cases) {
    EXPECT_EQ(c.preset->Title(), c.title);
    EXPECT_EQ(c.preset->Content(), std::string("You unlock ") + c.mode + " mode! Let's enjoy!");
    EXPECT_TRUE(SameImage(c.preset->Icon(), icon)) << c.title << ": the one image of the path";
    // Show being false is what keeps the presets out of the achievement center's list.
    EXPECT_FALSE(c.preset->Show()) << c.title;
    EXPECT_TRUE(c.preset->Rewards().empty()) << c.title;
  }
}

// Having no filters does not mean taking everything: the kind of activity still decides. The
// lost-game kind refuses a finished song, and the general kind refuses both a finished and a lost
// song but takes an action.
TEST(AchievementModel, KindsWithoutFiltersTakeTheirFirstActivity) {
  AchievementWorld w;
  LostGameAchievement lost;
  lost.id = "lost_any";
  EXPECT_FALSE(lost.Match(Finished("tutorial").get()));
  EXPECT_TRUE(lost.Match(Lost("tutorial").get())) << "the tutorial is not excluded from lost games";
  EXPECT_TRUE(lost.Collected());

  GeneralAchievement general;
  general.id = "general_any";
  EXPECT_FALSE(general.Match(Finished("tutorial").get()));
  EXPECT_FALSE(general.Match(Lost("song1").get()));
  // The two refused activities must leave the achievement open, so that the action is what
  // collects it.
  EXPECT_FALSE(general.Collected());
  EXPECT_TRUE(general.Match(Action("cheer").get()));
  EXPECT_TRUE(general.Collected());
}

}  // namespace
