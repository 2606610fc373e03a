// The week selection panel: which week it opens on, stepping with banners,
// gaps and wrap-around, what a song week shows, the week items it loads,
// its map, and its lifecycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../hud/PictureProbe.h"
#include "StoryFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "media/AudioManager2.h"

namespace {

using story_test::StoryFixture;
using story_test::WeekSpec;

// The panel's own delay before it loads an item plus 0.1 s, so the load has finished when a test
// looks.
constexpr double kItemWait = WeekSelect::kItemDelaySeconds + 0.1;

// What the panel shows besides its label and banner.
struct PanelState {
  // Compared by address, so two states are equal only when the very same item object is shown.
  WeekSelectItem* item;
  std::vector<std::string> tracks;
  bool best, lock, start;
  int highlighted;  // the map's highlighted week, -1 for none

  // Compares member by member, which lets a test check in one step that nothing but the label and
  // banner changed.
  bool operator==(const PanelState&) const = default;
};

struct PanelFixture : StoryFixture {
  using StoryFixture::StoryFixture;

  // The panel opened on `week` (unlocked weeks as given) after its first
  // frame and its first item load.
  WeekSelect* Open(int week, std::vector<int> unlocked = {}) {
    // Unlocks and the current week are set before the panel is built, because its opening picks
    // the week from them.
    for (int w : unlocked) Unlock(w);
    level->currentWeek = week;
    BuildPanel();
    app.RunFor(kItemWait);
    // May be empty when no map exists; Now() then reports no highlighted week.
    map = WeekProgressionUI::ins.get();
    return panel;
  }
  std::vector<std::string> Tracks() const {
    std::vector<std::string> texts;
    // Skips empty references and hidden labels, so the result lists only what a player sees, in
    // slot order.
    for (const auto& label : panel->listTracks)
      if (label && label->gameObject()->activeSelf()) texts.push_back(label->text);
    return texts;
  }
  PanelState Now() const {
    int highlighted = -1;
    if (map)
      for (const auto& node : map->weekItems)
        if (node->isSelected) highlighted = node->week;
    return {panel->currentItem.get(), Tracks(), Shown("HighScore"), Shown("Lock"), Shown("Start"), highlighted};
  }
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  // The weeks shown by `steps` presses of `button`.
  std::vector<int> Steps(const std::string& button, int steps) {
    // The week is read right after each press with no frame in between, so a step has to take
    // effect at once.
    std::vector<int> weeks;
    for (int i = 0; i < steps; ++i) {
      Press(button);
      weeks.push_back(Week());
    }
    return weeks;
  }
  // Counts the holder's direct children by name, hidden ones included, so a copy that was hidden
  // but not destroyed still shows up.
  int ItemCopies(const std::string& name) const {
    int count = 0;
    engine::Transform* items = panel->tWeekItemHolder.get();
    for (int i = 0; i < items->childCount(); ++i) count += items->GetChild(i)->gameObject()->name() == name;
    return count;
  }
};

// A current week of 0 moves to the highest unlocked week, here 3. After stepping back to 2,
// neither turning the panel off and on nor building a new one may jump to 3 again.
TEST(WeekSelect, TheFirstOpeningShowsTheHighestUnlockedWeekAndALaterOneKeepsTheChosenWeek) {
  PanelFixture f;
  f.Open(0, {1, 2, 3});
  EXPECT_EQ(f.Week(), 3);
  EXPECT_EQ(f.Label(), "SINGER 3");
  f.Press("Prev");
  ASSERT_EQ(f.Week(), 2);

  f.panel->gameObject()->SetActive(false);
  f.panel->gameObject()->SetActive(true);
  f.app.RunFrame();
  EXPECT_EQ(f.Week(), 2);
  EXPECT_EQ(f.Label(), "SINGER 2");

  // Removes the panel's parent with everything under it, so the next Open builds a new panel while
  // the saved unlocks remain.
  engine::Destroy(f.panel->gameObject()->transform()->parent()->gameObject());
  f.app.RunFrame();
  f.Open(2);
  EXPECT_EQ(f.Week(), 2) << "a week chosen before stays";
}

TEST(WeekSelect, NeverOpensPastTheHighestWeek) {
  PanelFixture f(story_test::MakeStoryCatalogue({{0, 1}, {1, 1}}));
  f.Open(0, {0, 1});
  EXPECT_EQ(f.Week(), 1);
  PanelFixture none(story_test::MakeStoryCatalogue({{0, 1}, {1, 1}, {2, 1}}));
  // Locks weeks 0 and 1 explicitly, so that no unlocked week is left to find and the opening has
  // to fall back to week 0.
  none.level->SetWeekUnlockStatus(GameMode::StoryMode, 0, 0);
  none.level->SetWeekUnlockStatus(GameMode::StoryMode, 1, 0);
  none.Open(0);
  EXPECT_EQ(none.Week(), 0) << "nothing unlocked: week 0";
}

// Local weeks end at 5, so three banners take weeks 6, 7 and 8, and banner index is the week less
// 6. Next from 8 wraps to 0 and Prev from 0 goes to 8. Week 4 has no songs and is stepped over in
// both directions.
TEST(WeekSelect, StepsThroughBannerWeeksAfterTheLastLocalWeekAndWrapsAround) {
  PanelFixture f;
  f.Banners(3);
  ASSERT_EQ(f.level->GetMaxWeek(), 8);
  f.Open(5, {5});
  // Taken on the last song week; each banner week below must leave these values exactly as they
  // are.
  const PanelState before = f.Now();
  EXPECT_EQ(before.highlighted, 5);
  for (int i = 0; i < 3; ++i) {
    f.Press("Next");
    EXPECT_EQ(f.Week(), 6 + i);
    EXPECT_EQ(f.Label(), "BANNER WEEK " + std::to_string(i));
    EXPECT_TRUE(f.Shown("Banner"));
    EXPECT_EQ(f.panel->bannerAds->text->text, "text " + std::to_string(i));
    // Waits as long as an item load would take, so that a load started by mistake would show in
    // the comparison.
    f.app.RunFor(kItemWait);
    EXPECT_TRUE(f.Now() == before) << "a banner week leaves the rest as it was, week " << f.Week();
  }
  f.Press("Next");
  EXPECT_EQ(f.Week(), 0);
  EXPECT_FALSE(f.Shown("Banner"));
  EXPECT_EQ(f.Label(), "SINGER 0");

  EXPECT_EQ(f.Steps("Prev", 2), (std::vector<int>{8, 7}));
  // Setting the week alone does not touch the panel; RefreshWeek makes it show the new week before
  // stepping goes on.
  f.level->currentWeek = 3;
  f.panel->RefreshWeek();
  EXPECT_EQ(f.Steps("Next", 1), std::vector<int>{5}) << "week 4 has no songs";
  EXPECT_EQ(f.Steps("Prev", 1), std::vector<int>{3});
}

// With no banners the highest week is 5, so Prev from 0 lands there. RefreshWeek returns false for
// a week with neither songs nor a banner, and the panel keeps showing what it had.
TEST(WeekSelect, WithoutBannersBackFromWeekZeroIsTheLastLocalWeekAndAMissingBannerIsAGap) {
  PanelFixture f;
  f.Open(0, {0});
  EXPECT_EQ(f.Steps("Prev", 1), std::vector<int>{5});
  EXPECT_EQ(f.Steps("Next", 1), std::vector<int>{0});

  f.Banners(1);
  // Week 7 less the first banner week 6 gives index 1, one past the end of the list.
  f.level->currentWeek = 7;  // banner index 1 of a list of one
  EXPECT_FALSE(f.panel->RefreshWeek());
  EXPECT_EQ(f.Label(), "SINGER 0") << "a gap changes nothing";
  f.level->currentWeek = 4;
  EXPECT_FALSE(f.panel->RefreshWeek());
}

// Opens on the locked week 2, which has two songs and no score, then steps to the unlocked week 3,
// which has one song and a score. Lock and Start must swap, and the score line must appear.
TEST(WeekSelect, ASongWeekShowsItsTracksBestScoreAndTheStartOrLockControl) {
  PanelFixture f;
  PlayerDataPrefs::UpdateHighScore(GameMode::StoryMode, "week-w3", 1234);
  f.Open(2, {3});
  EXPECT_EQ(f.Tracks(), (std::vector<std::string>{"Song 2-0", "Song 2-1"}));
  // The label count stays 4 whatever the week holds; the two songs of week 2 leave the last two
  // labels hidden.
  ASSERT_EQ(f.panel->listTracks.size(), 4u);
  EXPECT_FALSE(f.panel->listTracks[2]->gameObject()->activeSelf());
  EXPECT_FALSE(f.panel->listTracks[3]->gameObject()->activeSelf());
  EXPECT_TRUE(f.Shown("Lock")) << "week 2 is locked";
  EXPECT_TRUE(f.Shown("Lock/Try"));
  EXPECT_FALSE(f.Shown("Start"));
  EXPECT_FALSE(f.Shown("HighScore")) << "no best score for week 2";

  f.Press("Next");
  EXPECT_EQ(f.Tracks(), std::vector<std::string>{"Song 3-0"});
  EXPECT_FALSE(f.Shown("Lock"));
  EXPECT_TRUE(f.Shown("Start"));
  EXPECT_TRUE(f.Shown("HighScore"));
  EXPECT_EQ(f.Find("HighScore")->GetComponent<engine::Text>()->text, "Highscore: 1,234");
}

// Choosing the week already shown is ignored, so the load counter must not move. A tap on another
// node changes the week, starts a load, moves the highlight and scrolls the map.
TEST(WeekSelect, ChoosingTheShownWeekLoadsNothingAndEveryRefreshMovesTheMap) {
  PanelFixture f;
  f.Open(1, {1});
  ASSERT_TRUE(f.map);
  // Week 4 has no songs and so no node, which is why weeks 0 to 5 give five nodes and a position
  // in this list is not always the week number.
  ASSERT_EQ(f.map->weekItems.size(), 5u);
  const auto loads = engine::Resources::asyncLoadsStarted();
  f.panel->SelectWeek(1);
  EXPECT_EQ(engine::Resources::asyncLoadsStarted(), loads);

  f.Node(3)->GetComponent<engine::Button>()->onClick.Invoke();  // a tap on week 3's node
  EXPECT_EQ(f.Week(), 3);
  EXPECT_GT(engine::Resources::asyncLoadsStarted(), loads);
  EXPECT_FLOAT_EQ(f.Node(3)->container->localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(f.Node(1)->container->localScale().x, 1.0f);
  f.app.RunFor(0.6);
  EXPECT_NEAR(f.map->scrollRect->horizontalNormalizedPosition(), WeekProgressionUI::ScrollTarget(3), 1e-3);
}

// Checks the copy's place under the holder, its tracks and its character in the beat clock, then
// repeats the refresh to show that the old copy and its clock entry are replaced, not added to.
TEST(WeekSelect, AWeekWithItsOwnTemplateShowsACopyWithItsCharacterOnTheBeat) {
  PanelFixture f;
  f.Open(1, {1});
  WeekSelectItem* item = f.panel->currentItem.get();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->gameObject()->name(), "week1(Clone)");
  EXPECT_EQ(item->transform()->parent(), f.panel->tWeekItemHolder.get());
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_TRUE(f.panel->defaultItem);
  EXPECT_FALSE(f.panel->defaultItem->gameObject()->activeSelf()) << "the default item is hidden, not destroyed";
  EXPECT_EQ(f.Tracks(), (std::vector<std::string>{"Song 1-0", "Song 1-1", "Song 1-2"}));
  ASSERT_TRUE(item->character);
  // How often the shown item's character is in the beat clock.
  auto ticks = [&f] {
    // Looks up the shown item on each call, so the count is still about the right character after
    // the copy has been replaced.
    const engine::Ref<engine::GameObject> character(f.panel->currentItem->character->gameObject());
    return std::count(f.panel->bPMTick->listTick.begin(), f.panel->bPMTick->listTick.end(), character);
  };
  EXPECT_EQ(ticks(), 1);
  // The character is drawn where the item shows it: its body colour covers
  // part of the frame (the panel's canvas hides any world sprite).
  f.app.RunFrame();
  const auto frame = engine::Renderer::Get().ReadPixels();
  ASSERT_NE(frame, nullptr);
  const int drawn = hud_test::CountInRect(*frame, 0, 0, frame->width() - 1, frame->height() - 1, {0.95f, 0.55f, 0.3f, 1});
  // Asks for at least a thousandth of the frame in that colour, for example 1000 pixels in a frame
  // of 1000 by 1000, so a few stray pixels are not enough.
  EXPECT_GE(drawn, frame->width() * frame->height() / 1000) << "the character's body in the frame";
  // A checked reference, which turns empty when its object is destroyed; a plain pointer could not
  // be tested after that.
  const engine::Ref<WeekSelectItem> first(item);
  // Unlike SelectWeek on the shown week, RefreshWeek loads the item again, which is what replaces
  // the copy.
  f.panel->RefreshWeek();
  EXPECT_EQ(ticks(), 1) << "the refresh's own fill adds nothing twice";
  f.app.RunFor(kItemWait);
  // One more frame, so that the destruction of the old copy has taken effect.
  f.app.RunFrame();
  EXPECT_FALSE(first) << "the second refresh replaced the copy";
  ASSERT_TRUE(f.panel->currentItem);
  EXPECT_EQ(ticks(), 1);
  EXPECT_EQ(f.ItemCopies("week1(Clone)"), 1);
}

TEST(WeekSelect, WeeksWithoutATemplateOrWithAnUnsafeIdShowTheDefaultItem) {
  for (const std::string weekId : {"w2", "../x"}) {
    auto data = story_test::MakeStoryCatalogue({{0, 1}, {1, 2}});
    // The id is changed before the fixture takes the data, so the panel sees only the new one.
    for (auto& song : data->listSong)
      if (song->week == 1) song->weekId = weekId;
    PanelFixture f(data);
    // With this entry present, a lookup that joined the raw id to the path would succeed and
    // replace the default item, so the check below would notice it.
    engine::Template::Register("weekselect/../x", WeekItemTemplates::BuildWeek1);  // never to be looked up
    f.Open(1, {1});
    EXPECT_EQ(f.panel->currentItem.get(), f.panel->defaultItem.get()) << weekId;
    EXPECT_TRUE(f.panel->defaultItem->gameObject()->activeSelf()) << weekId;
    EXPECT_EQ(f.ItemCopies("week1(Clone)"), 0) << weekId;
    EXPECT_EQ(f.Tracks(), (std::vector<std::string>{"Song 1-0", "Song 1-1"})) << weekId;
  }
}

// Two separate dead ends. Without a holder no load is even started, although week 1 has a
// template. Without a default item or its template, week 2 has nothing to show, so the copy from
// week 1 stays visible.
TEST(WeekSelect, WithoutAHolderOrAnyDefaultNothingIsReplaced) {
  {
    PanelFixture f;
    f.Open(2, {2});
    f.panel->tWeekItemHolder.reset();
    const auto loads = engine::Resources::asyncLoadsStarted();
    f.Press("Prev");  // week 1, which has a template
    f.app.RunFor(kItemWait);
    EXPECT_EQ(engine::Resources::asyncLoadsStarted(), loads);
    EXPECT_EQ(f.panel->currentItem.get(), f.panel->defaultItem.get());
  }
  PanelFixture f;
  f.Open(1, {1});
  WeekSelectItem* shown = f.panel->currentItem.get();
  // The template goes as well as the item, or the panel could make a new default from it.
  engine::Template::Unregister(WeekSelect::kDefaultTemplatePath);
  engine::Destroy(f.panel->defaultItem->gameObject());
  // Destruction takes effect with the frame, and the assertion that follows needs the reference to
  // be empty.
  f.app.RunFrame();
  ASSERT_FALSE(f.panel->defaultItem);
  f.Press("Next");  // week 2: no template of its own
  f.app.RunFor(kItemWait);
  EXPECT_EQ(f.panel->currentItem.get(), shown);
  EXPECT_TRUE(shown->gameObject()->activeSelf());
}

// Presses follow one another while earlier weeks may still be loading. Whatever week 1 started,
// the final state must match week 3 alone: the default item, one track and no copy of week 1 left
// behind.
TEST(WeekSelect, FastSteppingEndsWithTheLastWeeksItemAndDestroysTheCopiesOnTheWay) {
  PanelFixture f;
  f.Open(0, {0});
  f.Press("Next");  // week 1: its own template
  f.app.RunFor(0.3);
  f.Press("Next");
  f.app.RunFor(0.3);
  f.Press("Next");  // week 3
  f.app.RunFor(kItemWait);
  EXPECT_EQ(f.Week(), 3);
  EXPECT_EQ(f.panel->currentItem.get(), f.panel->defaultItem.get());
  EXPECT_EQ(f.Tracks(), std::vector<std::string>{"Song 3-0"});
  // Gives copies that were already marked for destruction a frame to go before they are counted.
  f.app.RunFrame();
  EXPECT_EQ(f.ItemCopies("week1(Clone)"), 0);
}

TEST(WeekSelect, DisablingStopsTheMusicAndDestroyingEmptiesTheInstance) {
  PanelFixture f;
  f.Open(1, {1});
  EXPECT_TRUE(WeekSelect::ins.get() == f.panel);
  AudioManager2* audio = AudioManager2::Instance();
  // 44100 * 4 samples at 44100 a second make a clip of 4 seconds, so it cannot have ended by
  // itself before the panel is turned off.
  audio->PlayBGMusic(engine::AudioClip::Create("menu", 44100 * 4, 1, 44100), false);
  ASSERT_TRUE(audio->bgmSource->isPlaying());
  f.panel->gameObject()->SetActive(false);
  // No frame runs after the panel is turned off, so the music has to stop within the call itself.
  EXPECT_FALSE(audio->bgmSource->isPlaying());
  engine::Destroy(f.panel->gameObject());
  f.app.RunFrame();
  // The shared instance must be empty once the panel is gone, so later code does not take a
  // destroyed panel for a live one.
  EXPECT_FALSE(WeekSelect::ins);
}

}  // namespace
