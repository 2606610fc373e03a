// The week map: nodes made once, links by slot one frame later, the state
// refresh and scroll, the clear pulse and the unlock animation, taps, and
// bad graph data.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "catalogue/CatalogueContent.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace {

using play_state_test::MakeRelationship;
using story_test::StoryFixture;

// Length of one frame at 60 frames a second. Animation tests subtract half of it to sample just
// before a step ends.
constexpr double kFrame = 1.0 / 60.0;

// Weeks 0..4, one song each ("w0".."w4"), with the given graph records.
std::shared_ptr<SongData> Chain(std::vector<std::shared_ptr<WeekRelationship>> graph = {}, int weeks = 5) {
  // One song for each week. A week without a record in the graph falls back to a default one that
  // links the following week.
  auto data = play_state_test::MakeWeeks(weeks, 1);
  data->weeksRelationships = std::move(graph);
  return data;
}

struct MapFixture : StoryFixture {
  explicit MapFixture(std::shared_ptr<SongData> data = Chain()) : StoryFixture(std::move(data)) {}
  // Builds the map and runs until its links are drawn.
  WeekProgressionUI* Ready(std::shared_ptr<engine::Template> nodeTemplate = nullptr) {
    BuildMap(std::move(nodeTemplate));
    // The nodes appear in the first frame and the links later, so a single frame would leave
    // nothing to inspect.
    app.RunFrames(3);
    return map;
  }
  // The slots of `week`'s node that hold a drawn link.
  std::vector<int> DrawnSlots(int week) const {
    // A slot counts as drawn when its path has segment images. Whether the path is active says
    // nothing here, because UpdateState hides the links of weeks that are not highlighted.
    std::vector<int> slots;
    WeekProgressionItem* node = Node(week);
    for (size_t k = 0; k < node->linePaths.size(); ++k)
      if (!node->linePaths[k]->segmentImages.empty()) slots.push_back(static_cast<int>(k));
    return slots;
  }
  engine::Color LinkColor(int week, int slot) const {
    // Needs a drawn link in that slot; front() on an empty list is undefined behaviour.
    return Node(week)->LinePath(slot)->segmentImages.front()->color;
  }
  // The icon and the container are scaled separately: the clear pulse acts on the icon, while the
  // highlight and the unlock animation act on the container.
  float IconScale(int week) const { return Node(week)->weekIcon->transform()->localScale().x; }
  float Scale(int week) const { return Node(week)->container->localScale().x; }
  float LockAlpha(int week) const { return Node(week)->lockIcon->color.a; }
  float ClearAlpha(int week) const { return Node(week)->clearIcon->color.a; }
};

// Follows the build frame by frame: no nodes at creation, nodes without links after the first
// frame, links after two more. A second load must then add neither nodes nor segments.
TEST(WeekProgressionUI, MakesOneNodePerWeekOnceAndDrawsTheLinksOneFrameLater) {
  MapFixture f;
  f.BuildMap();
  EXPECT_TRUE(f.map->weekItems.empty()) << "nodes come before the first frame, not at creation";
  f.app.RunFrame();
  ASSERT_EQ(f.map->weekItems.size(), 5u);
  EXPECT_TRUE(WeekProgressionUI::ins.get() == f.map);
  EXPECT_EQ(f.map->weekItems[2]->gameObject()->name(), "Week2");
  EXPECT_EQ(f.map->weekItems[2]->weekName->text, "singer of w2");
  EXPECT_TRUE(f.DrawnSlots(0).empty());
  f.app.RunFrames(2);
  EXPECT_EQ(f.DrawnSlots(0), std::vector<int>{0});

  // Asks for a load when the nodes already exist; the counts below would double if it built them
  // again.
  f.map->LoadWeekProgression();
  f.app.RunFrames(3);
  EXPECT_EQ(f.map->weekItems.size(), 5u);
  EXPECT_EQ(f.map->weekContainer->childCount(), 5);
  EXPECT_EQ(f.Node(0)->LinePath(0)->segmentImages.size(), 1u) << "links are drawn once";
}

// Slots are handed out in list order, starting at the nearest next week's distance less one. Week
// 0 has week 1 nearest, distance 1, so it starts at slot 0 and fills 0, 1 and 2. Week 1 has week 3
// nearest, distance 2, so it starts at slot 1 and fills 1 and 2. Week 4 has a record but, as the
// last node, draws nothing.
TEST(WeekProgressionUI, LinksTakeSlotsFromTheNearestNextWeeksDistanceAndTheLastNodeDrawsNone) {
  MapFixture f(Chain({MakeRelationship("w0", {"w1", "w2", "w3"}, {"w1"}),
                      MakeRelationship("w1", {"w3", "w4"}, {"w3"}),
                      MakeRelationship("w4", {"w2"}, {})}));
  f.Ready();
  EXPECT_EQ(f.DrawnSlots(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(f.DrawnSlots(1), (std::vector<int>{1, 2})) << "the nearest next week is two ahead";
  EXPECT_EQ(f.DrawnSlots(2), std::vector<int>{0}) << "a default record links the next week";
  EXPECT_TRUE(f.DrawnSlots(4).empty()) << "the last node draws none";
}

// Two things are refreshed together: the highlight, which belongs to the given week alone, and the
// lock and clear icons, which follow the saved state of each week.
TEST(WeekProgressionUI, UpdateStateHighlightsOneWeekAndShowsOnlyItsLinks) {
  MapFixture f;
  f.Unlock(0);
  f.Unlock(1);
  PlayerDataPrefs::SetWeekCompleted(GameMode::StoryMode, "w0", 1);
  f.Ready();
  // With a duration of 0 the result is checked at once, without running a frame.
  f.map->UpdateState(1, 0);
  for (int week = 0; week < 5; ++week) {
    const bool highlighted = week == 1;
    WeekProgressionItem* node = f.Node(week);
    EXPECT_FLOAT_EQ(f.Scale(week), highlighted ? 1.1f : 1.0f) << week;
    EXPECT_EQ(node->isSelected, highlighted) << week;
    EXPECT_EQ(node->border->activeSelf(), highlighted) << week;
    // Links of the other weeks stay drawn but their objects are switched off.
    for (const auto& path : node->linePaths) EXPECT_EQ(path->gameObject()->activeSelf(), highlighted) << week;
    EXPECT_FLOAT_EQ(f.LockAlpha(week), week <= 1 ? 0.0f : 1.0f) << week;
    EXPECT_FLOAT_EQ(f.ClearAlpha(week), week == 0 ? 1.0f : 0.0f) << week;
  }
}

// The target is the week divided by the highest week, limited to 1: with a highest week of 4, week
// 2 gives 0.5 and week 6 gives 1.
TEST(WeekProgressionUI, ScrollsInProportionToTheWeekOverTheDuration) {
  {
    MapFixture f;
    ASSERT_EQ(f.level->GetMaxWeek(), 4);
    for (auto [week, target] : {std::pair{0, 0.0f}, {2, 0.5f}, {4, 1.0f}, {6, 1.0f}})
      EXPECT_FLOAT_EQ(WeekProgressionUI::ScrollTarget(week), target) << week;
    f.Ready();
    f.map->UpdateState(4, 0.5f);
    f.app.RunFor(0.25);
    const float halfway = f.map->scrollRect->horizontalNormalizedPosition();
    // The bounds are wide on purpose: they prove only that the scroll is under way halfway
    // through, not which curve it follows.
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.99f);
    // Brings the total to 0.55 s, just past the 0.5 s the scroll takes.
    f.app.RunFor(0.3);
    EXPECT_NEAR(f.map->scrollRect->horizontalNormalizedPosition(), 1.0f, 1e-3);
    f.map->ScrollToWeek(2, 0.5f);
    f.app.RunFor(0.6);
    EXPECT_NEAR(f.map->scrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3);
  }
  // With one week the highest week is 0, and a plain division would give 0/0, which is not a
  // number. The target is 1 for any week asked, even -1.
  MapFixture lone(Chain({}, 1));
  ASSERT_EQ(lone.level->GetMaxWeek(), 0);
  for (int week : {-1, 0, 3}) {
    EXPECT_FLOAT_EQ(WeekProgressionUI::ScrollTarget(week), 1.0f) << week;
    EXPECT_FALSE(std::isnan(WeekProgressionUI::ScrollTarget(week)));
  }
}

// The icon grows to 1.5 and returns to 1, 0.2 s each way, while the container, the lock and the
// clear mark keep their values.
TEST(WeekProgressionUI, TheClearPulseScalesTheIconAloneAndAWeekWithoutANodeDoesNothing) {
  MapFixture f;
  f.Ready();
  const float lock = f.LockAlpha(2), clear = f.ClearAlpha(2);
  // Counted before the call for week 9, which has no node; an unchanged count shows that no tween
  // was started for it.
  const int before = engine::Tweens::ActiveCount();
  f.map->PlayAnimClearWeek(9);
  EXPECT_EQ(engine::Tweens::ActiveCount(), before);
  f.map->PlayAnimClearWeek(2);
  // Each step is sampled half a frame before its end: the next step moves
  // on the very frame after it.
  f.app.RunFor(0.2 - kFrame / 2);
  EXPECT_NEAR(f.IconScale(2), 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(f.Scale(2), 1.0f) << "the node's content is not scaled";
  f.app.RunFor(0.2);
  EXPECT_NEAR(f.IconScale(2), 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(f.LockAlpha(2), lock);
  EXPECT_FLOAT_EQ(f.ClearAlpha(2), clear);
}

// Four fades of 0.2 s run one after another: the current week's lock goes, its clear mark appears,
// then the locks of weeks 3 and 4 go in list order. Only after that do the scales and link colours
// change.
TEST(WeekProgressionUI, TheUnlockAnimationFadesInTurnThenGrowsTheOpenedWeeksAndRecoloursTheirLinks) {
  struct Case {
    std::string name;
    std::vector<std::string> next;
    int firstSlot;
  };
  // w1 opens w3 and w4; in the second case w1 links w3 and w4 only, two
  // weeks ahead, so its links start at slot 1.
  for (const Case& c : {Case{"after", {"w2", "w3", "w4"}, 1}, Case{"ahead", {"w3", "w4"}, 1}}) {
    MapFixture f(Chain({MakeRelationship("w1", c.next, {"w3", "w4"})}));
    f.Ready();
    f.level->currentWeek = 1;
    // Puts the highlight on week 1 first, scale 1.1 and border on, so the end of the animation has
    // a scale to bring back to 1.
    f.map->UpdateState(1, 0);
    f.map->PlayAnimUnlockNextWeek();
    struct Step {
      double at;
      float lock1, clear1, lock3, lock4;
    };
    double now = 0;
    for (const Step& step : {Step{0.2, 0, 0, 1, 1}, Step{0.4, 0, 1, 1, 1}, Step{0.6, 0, 1, 0, 1},
                             Step{0.8, 0, 1, 0, 0}}) {
      // Each sample falls half a frame before its step ends. The first run lasts 0.2 s less half a
      // frame; each later one lasts 0.2 s, since the half frames cancel out.
      f.app.RunFor(step.at - now - kFrame / 2);
      now = step.at - kFrame / 2;
      EXPECT_NEAR(f.LockAlpha(1), step.lock1, 0.02f) << c.name << " " << step.at;
      EXPECT_NEAR(f.ClearAlpha(1), step.clear1, 0.02f) << c.name << " " << step.at;
      EXPECT_NEAR(f.LockAlpha(3), step.lock3, 0.02f) << c.name << " " << step.at;
      EXPECT_NEAR(f.LockAlpha(4), step.lock4, 0.02f) << c.name << " " << step.at;
    }
    // Moves past the end of the last fade, where the containers are rescaled and the links
    // recoloured.
    f.app.RunFrames(2);
    EXPECT_FLOAT_EQ(f.Scale(1), 1.0f) << c.name;
    EXPECT_FLOAT_EQ(f.Scale(3), 1.1f) << c.name;
    EXPECT_FLOAT_EQ(f.Scale(4), 1.1f) << c.name;
    EXPECT_TRUE(f.Node(1)->border->activeSelf()) << "the border stays";
    // The list of three begins with w2, one week ahead, so its slots start at 0. The list of two
    // begins with w3, two weeks ahead, so its slots start at 1.
    const int offset = c.next.size() == 3 ? 0 : 1;
    for (size_t j = 0; j < c.next.size(); ++j) {
      // w2 is linked from w1 but is not among the weeks it opens, so its link keeps the locked
      // colour.
      const bool opened = c.next[j] != "w2";
      EXPECT_EQ(f.LinkColor(1, static_cast<int>(j) + offset),
                opened ? WeekProgressionItem::kLinkColor : WeekProgressionItem::kLockedLinkColor)
          << c.name << " " << c.next[j];
    }
  }
}

TEST(WeekProgressionUI, WithoutACurrentNodeTheUnlockAnimationOnlyOpensTheNextWeeks) {
  MapFixture f;
  f.Ready();
  // No node has week -1; with no record of its own it opens week 0.
  f.level->currentWeek = -1;
  f.map->PlayAnimUnlockNextWeek();
  // There is no current node whose lock and clear mark could fade first, so week 0's lock is gone
  // after a single 0.2 s step.
  f.app.RunFor(0.2 - kFrame / 2);
  EXPECT_NEAR(f.LockAlpha(0), 0.0f, 0.02f);
  f.app.RunFrames(2);
  EXPECT_FLOAT_EQ(f.Scale(0), 1.1f);
  for (int week = 1; week < 5; ++week) {
    EXPECT_FLOAT_EQ(f.LockAlpha(week), 1.0f) << week;
    EXPECT_FLOAT_EQ(f.Scale(week), 1.0f) << week;
  }
  // Week 1 was not opened, and the link to it from week 0 stays grey.
  EXPECT_EQ(f.LinkColor(0, 0), WeekProgressionItem::kLockedLinkColor);
}

// Enabling the map again reads the saved state into the icons, but it neither redraws the links
// nor builds the nodes again.
TEST(WeekProgressionUI, AfterADisableAndAnEnableIconsFollowTheStoreAndLinksKeepTheirColours) {
  MapFixture f;
  f.Ready();
  EXPECT_EQ(f.LinkColor(0, 0), WeekProgressionItem::kLockedLinkColor);
  f.map->gameObject()->SetActive(false);
  // The unlock and the completion are saved while the map is off, so the icons can only pick them
  // up when it comes back.
  f.Unlock(1);
  PlayerDataPrefs::SetWeekCompleted(GameMode::StoryMode, "w1", 1);
  f.map->gameObject()->SetActive(true);
  f.app.RunFrame();
  EXPECT_FLOAT_EQ(f.LockAlpha(1), 0.0f);
  EXPECT_FLOAT_EQ(f.ClearAlpha(1), 1.0f);
  EXPECT_EQ(f.LinkColor(0, 0), WeekProgressionItem::kLockedLinkColor);
  EXPECT_EQ(f.map->weekItems.size(), 5u);
}

// This fixture builds the map alone. A tap on week 3 has no panel to pass the choice to, so the
// current week must stay 1.
TEST(WeekProgressionUI, ATapWithoutAWeekPanelDoesNothing) {
  MapFixture f;
  f.Ready();
  f.level->currentWeek = 1;
  f.Node(3)->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(f.level->currentWeek, 1);
}

TEST(WeekProgressionUI, BadGraphDataDrawsWhatItCanWithoutCrashing) {
  {
    MapFixture f(Chain({MakeRelationship("w0", {"w1", "nowhere"}, {"w1"})}));
    // Checked before the map is built, so the unknown week is already reported when the play state
    // is set up. The map then draws the remaining link.
    EXPECT_TRUE(f.app.logs().Contains("names week \"nowhere\""));
    f.Ready();
    EXPECT_EQ(f.DrawnSlots(0), std::vector<int>{0});
  }
  // A node template with two link slots, for a week with three next weeks.
  MapFixture f(Chain({MakeRelationship("w0", {"w1", "w2", "w3"}, {"w1"})}));
  auto twoSlots = std::make_shared<engine::Template>("weekmap/TwoSlots", [](engine::Transform* parent) {
    engine::GameObject* node = WeekMapContent::BuildNode(parent);
    auto* item = node->GetComponent<WeekProgressionItem>();
    // Paths and anchors are cut together, since a link needs the path on its own node and the
    // anchor on the target. The three links of week 0 want slots 0, 1 and 2, and the last is
    // skipped with a warning.
    item->linePaths.resize(2);
    item->points.resize(2);
    return node;
  });
  f.Ready(twoSlots);
  EXPECT_EQ(f.DrawnSlots(0), (std::vector<int>{0, 1}));
  EXPECT_TRUE(f.app.logs().Contains("Week map: week 0 has no link slot 2"));
}

}  // namespace

namespace {

// Runs on the real catalogue instead of generated weeks, so it fails if a song there lacks an
// icon.
TEST(WeekProgressionUI, TheBuiltInCatalogueGivesEveryNodeItsWeeksOpponentIcon) {
  engine::testing::HeadlessEngine app;
  std::shared_ptr<SongData> catalogue = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
  ASSERT_TRUE(catalogue);
  for (const auto& song : catalogue->listSong) {
    EXPECT_TRUE(song->myCharacterIcon) << song->id;
    EXPECT_TRUE(song->opCharacterIcon) << song->id;
  }
  WeekItemTemplates::Register();
  LevelController* level = play_state_test::MakePlayState(catalogue);
  level->SetGameMode(GameMode::StoryMode);
  // The map finds the play state and the story mode already set when its held hooks run.
  WeekProgressionUI* map = engine::World::Current()->BuildWithHooksHeld(
      [] { return WeekMapContent::BuildMap(engine::NewCanvas("Canvas")->transform(), {520, 250}, {}); });
  app.RunFrames(3);
  ASSERT_EQ(map->weekItems.size(), 2u);
  for (const auto& node : map->weekItems) {
    const std::shared_ptr<engine::Sprite> icon = node->weekIcon->sprite;
    ASSERT_TRUE(icon) << node->week;
    // Compares the sprite objects themselves: the node must show the very icon of the week's first
    // song, not an equal copy.
    EXPECT_EQ(icon, level->GetWeekSong(node->week).front()->opCharacterIcon);
    const engine::Vec2 size = node->weekIcon->rectTransform()->sizeDelta();
    EXPECT_FLOAT_EQ(size.y, size.x) << "fitted to the square icon";
  }
}

}  // namespace
