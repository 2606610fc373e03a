// The road-map screen "Challenge" over the sample map: how the map is laid
// out, which challenges may be played, the rows' looks and taps, and the
// remembered scroll position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ChallengeFixture.h"
#include "devtools/DebugList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "modes/challenge/ChallengeAchievementItemController.h"
#include "modes/challenge/ChallengeItemController.h"

using namespace challenge_test;
using engine::LogLevel;

namespace {

class RoadMap : public ChallengeWorld {
 protected:
  // Belongs to the scene opened last. A test that loads the scene again has to look the screen up
  // anew.
  ChallengeController* screen = nullptr;

  void OpenMap() {
    screen = Open();
    ASSERT_NE(screen, nullptr);
  }
  // Reads the screen's own map, so changes to these challenges are changes to what the next Show
  // builds. The result is ordered by id, which is why the lists below can be compared with c1, c2
  // and so on in order.
  std::map<std::string, std::shared_ptr<BaseChallenge>> Challenges() { return ById(*screen->challengeRoadMap); }
  // The items now under the map's content, by challenge id.
  std::vector<ChallengeItemController*> Items() {
    return screen->rootContainer->gameObject()->GetComponentsInChildren<ChallengeItemController>(false);
  }
  // Gives null for an id without an item. Most callers dereference the result directly, so they
  // need the challenge to be on the map.
  ChallengeItemController* Item(const std::string& id) {
    for (ChallengeItemController* item : Items())
      if (item->currentChallenge && item->currentChallenge->id == id) return item;
    return nullptr;
  }
  std::string ParentName(const std::string& id) { return Item(id)->transform()->parent()->gameObject()->name(); }
  ChallengeAchievementItemController* Row(const std::string& challenge, const std::string& achievement) {
    // Rows are found by object name, which is the achievement's id.
    engine::Transform* row = Item(challenge)->challengeAchievementContainer->Find(achievement);
    return row ? row->gameObject()->GetComponent<ChallengeAchievementItemController>() : nullptr;
  }
  // CanPlay is a stored value, worked out when the screen is shown. After changing a mark, call
  // Show before reading it.
  std::vector<std::string> Playable() {
    std::vector<std::string> ids;
    for (const auto& [id, challenge] : Challenges())
      if (challenge->CanPlay) ids.push_back(id);
    return ids;
  }
  // Not simply the opposite of Playable: a challenge that is got over counts as unlocked even when
  // it may not be played.
  std::vector<std::string> Locked() {
    std::vector<std::string> ids;
    for (const auto& [id, challenge] : Challenges())
      if (challenge->Locked()) ids.push_back(id);
    return ids;
  }
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(RoadMap, TheSampleMapIsChainedAndForkedAsItsLinksSay) {
  OpenMap();
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "Challenge road map: 7 challenges, 1 playable, 0 got over"), 1);
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
  ASSERT_EQ(Items().size(), 7u);
  EXPECT_EQ(Item("c1")->transform()->parent(), screen->rootContainer.get());
  // A single next challenge hangs directly under the item before it. Where there are several, as
  // after c2, a holder in between sets them side by side.
  EXPECT_EQ(ParentName("c2"), "c1");
  // c2's item: its own content, then the fork holder with c3, c4, c5.
  engine::Transform* fork = Item("c3")->transform()->parent();
  EXPECT_EQ(fork->parent(), Item("c2")->transform());
  EXPECT_EQ(fork, Item("c4")->transform()->parent());
  EXPECT_EQ(fork, Item("c5")->transform()->parent());
  ASSERT_EQ(fork->childCount(), 3);
  EXPECT_EQ(fork->GetChild(0)->gameObject()->name(), "c3");
  EXPECT_EQ(fork->GetChild(1)->gameObject()->name(), "c4");
  EXPECT_EQ(fork->GetChild(2)->gameObject()->name(), "c5");
  EXPECT_EQ(ParentName("c6"), "c3");
  EXPECT_EQ(ParentName("c7"), "c4");

  struct Bar {
    const char* id;
    // Opacity of the two connecting bars, with 0.0001 as good as invisible. In the fork the first
    // item c3 has its right bar, the middle c4 both and the last c5 its left, which together join
    // the siblings. A challenge without siblings has neither.
    float left, right;
  } bars[] = {{"c1", 0.0001f, 0.0001f}, {"c2", 0.0001f, 0.0001f}, {"c3", 0.0001f, 1},
              {"c4", 1, 1},             {"c5", 1, 0.0001f},       {"c6", 0.0001f, 0.0001f}};
  for (const Bar& bar : bars) {
    SCOPED_TRACE(bar.id);
    ChallengeItemController* item = Item(bar.id);
    EXPECT_FLOAT_EQ(item->left->color.a, bar.left);
    EXPECT_FLOAT_EQ(item->right->color.a, bar.right);
    EXPECT_FLOAT_EQ(item->left->color.r, 0.95f) << "the colour stays";
  }
  for (const char* id : {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}) {
    // Looks the id up in the joined text: "c3" is found, "c5" is not. The ids found are the
    // challenges with something after them, and those have the bottom connector.
    const bool connected = std::string("c1c2c3c4").find(id) != std::string::npos;
    EXPECT_EQ(Item(id)->bottom->activeSelf(), connected) << id;
  }
  engine::Transform* rows = Item("c2")->challengeAchievementContainer.get();
  EXPECT_EQ(rows->GetChild(0)->gameObject()->name(), "Header") << "the container's first child stays first";
  // Index 0 is the header, so the first achievement sits at 1.
  EXPECT_EQ(Row("c2", "a2")->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(Row("c2", "a3")->transform()->GetSiblingIndex(), 2);
  // That one child is the header.
  EXPECT_EQ(Item("c4")->challengeAchievementContainer->childCount(), 1) << "an empty challenge has no rows";

  screen->Show();
  // Gives the items of the first Show a frame to go away, so they are not counted with the new
  // ones.
  app.RunFrame();
  EXPECT_EQ(Items().size(), 7u) << "a second Show leaves one item per challenge";
}

TEST_F(RoadMap, AChallengeOpensOnceTheOneBeforeItIsGotOver) {
  struct Case {
    const char* marks;
    // The steps run in order on the same store, so the marks add up from case to case until the
    // last one wipes them.
    std::function<void()> set;
    // An id may be in neither list. In the last case c6 is got over, hence not locked, but c3
    // before it is not, hence not playable.
    Ids playable, locked;
  } cases[] = {
      {"none", [] {}, {"c1"}, {"c2", "c3", "c4", "c5", "c6", "c7"}},
      {"(c1, a1)", [] { Marks().SetGotOver("c1", "a1"); }, {"c1", "c2"}, {"c3", "c4", "c5", "c6", "c7"}},
      {"+ (c2, a3)", [] { Marks().SetGotOver("c2", "a3"); }, {"c1", "c2", "c3", "c4", "c5"}, {"c6", "c7"}},
      {"+ (c3, a4)", [] { Marks().SetGotOver("c3", "a4"); }, {"c1", "c2", "c3", "c4", "c5", "c6"}, {"c7"}},
      {"unlock all (the developer command)", [] { DebugList::UnlockAllChallenge(); }, {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}, {}},
      {"only (c6, a1)",
       [] {
         // Removes the marks left by unlocking everything, or c6 would not be the only one.
         play_state_test::Store().DeleteAll();
         Marks().SetGotOver("c6", "a1");
       },
       {"c1"}, {"c2", "c3", "c4", "c5", "c7"}},
  };
  OpenMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    c.set();
    // Marks are read while the map is built, so the new one has no effect until this call.
    screen->Show();
    EXPECT_EQ(Playable(), c.playable);
    EXPECT_EQ(Locked(), c.locked);
    app.RunFrame();
    // The lock picture follows Locked and not CanPlay, which makes a difference for c6 in the last
    // case.
    for (ChallengeItemController* item : Items())
      EXPECT_EQ(item->lockObject->activeSelf(), item->currentChallenge->Locked()) << item->currentChallenge->id;
  }
  // Only the unlock-all step reaches these totals, so the line appears once in the whole run.
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "Challenge road map: 7 challenges, 7 playable, 7 got over"), 1);
  EXPECT_FALSE(Challenges().at("c1")->IsGotOver()) << "(c6, a1) does not get c1 over";
}

TEST_F(RoadMap, ARowShowsHowItsAchievementWasGotOver) {
  struct Case {
    const char* name;
    // The by-ads mark means nothing alone: the row stays faded with no icon. Next to the plain
    // mark it swaps the collected icon for the bypass one.
    bool gotOver, byAds;
    float alpha;
    bool collected, bypass;
  } cases[] = {
      {"not got over", false, false, 0.3f, false, false},
      {"only the by-ads mark", false, true, 0.3f, false, false},
      {"by play", true, false, 1, true, false},
      {"by an ad", true, true, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass opens the screen afresh, and the store would still hold the marks of the pass
    // before.
    play_state_test::Store().DeleteAll();
    if (c.gotOver) Marks().SetGotOver("c1", "a1");
    if (c.byAds) Marks().SetGotOverByAds("c1", "a1");
    OpenMap();
    ChallengeAchievementItemController* row = Row("c1", "a1");
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->icon->color.a, c.alpha);
    EXPECT_FLOAT_EQ(row->icon->color.r, 1);
    EXPECT_EQ(row->collectedIcon->activeSelf(), c.collected);
    EXPECT_EQ(row->byPassIcon->activeSelf(), c.bypass);
    EXPECT_EQ(row->txtTitle->text, "Clear Song One with under 3 misses");
  }
}

TEST_F(RoadMap, ATapRunsEveryHandlerWithTheRowsAchievement) {
  OpenMap();
  ChallengeAchievementItemController* row = Row("c2", "a3");
  std::vector<std::string> heard;
  row->OnClick();  // the item's own handler: opens the detail panel
  EXPECT_TRUE(screen->challengeAchievementDetail->gameObject()->activeSelf());
  EXPECT_EQ(screen->challengeAchievementDetail->challengeAchievement->id, "a3");
  // The subscription has to be kept, because resetting it removes the handler, as the second one
  // shows below.
  const engine::Subscription first =
      row->AddOnPlayingChallengeEvent([&](const auto& a) { heard.push_back("first " + a->id); });
  engine::Subscription second =
      row->AddOnPlayingChallengeEvent([&](const auto& a) { heard.push_back("second " + a->id); });
  row->OnClick();
  // Handlers run in the order they were added.
  EXPECT_EQ(heard, (Ids{"first a3", "second a3"}));
  second.reset();
  row->OnClick();
  // Two entries from the tap before and one from this tap, as the second handler is gone.
  EXPECT_EQ(heard.size(), 3u);

  ChallengeAchievementItemController lone;
  lone.OnClick();  // no handler: nothing happens
}

TEST_F(RoadMap, TheScrollComesBackAfterAStartOncePerVisit) {
  OpenMap();
  engine::ScrollRect* scroll = screen->scrollContainer.get();
  app.RunFor(1.5);
  EXPECT_FALSE(engine::Tweens::IsTweening(scroll)) << "no start yet this run: no scroll";

  // The map is taller than its view; scroll part way down and open a row.
  scroll->set_verticalNormalizedPosition(0.4f);
  app.RunFrame();
  // Read back after a frame and not assumed to be 0.4, since the scroll view may settle on a
  // slightly different value.
  const float remembered = scroll->verticalNormalizedPosition();
  // Tapping a row is what stores the position, in a static that survives the reload.
  Row("c1", "a1")->OnClick();
  EXPECT_FLOAT_EQ(BaseChallenge::VerticalMapScrollValue, remembered);
  // Starting a pair is what arms the scroll for the next visit; opening the row alone does not
  // start one.
  Item("c1")->currentChallenge->SetPlaying(AchievementOf(*Item("c1")->currentChallenge, "a1"));

  // Entered again after a start: the tween begins on the screen's first frame.
  ASSERT_TRUE(app.LoadScene(std::string(ChallengeScene::kName)));
  app.RunFrame();
  // The earlier pointers belong to the scene that was replaced.
  screen = engine::FindObjectOfType<ChallengeController>();
  scroll = screen->scrollContainer.get();
  ASSERT_TRUE(engine::Tweens::IsTweening(scroll));
  // The tween began during the frame just run, so its start lies one frame back.
  const double start = GameTime() - scene_flow_test::kFrame;
  ASSERT_TRUE(app.RunUntil([&] { return !engine::Tweens::IsTweening(scroll); }, 100));
  // The scroll takes about one second; the bounds leave room for whole frames on both sides.
  EXPECT_GE(GameTime() - start, 0.95);
  EXPECT_LE(GameTime() - start, 1.1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), remembered, 0.01);
  screen->Show();
  app.RunFrame();
  EXPECT_FALSE(engine::Tweens::IsTweening(scroll)) << "a later Show does not scroll again";
}

TEST_F(RoadMap, AMapWithoutStartShowsNothing) {
  OpenMap();
  // With no challenge there is no start to build from. The seven items of the first Show must
  // still be cleared away.
  screen->challengeRoadMap = ChallengeRoadMap::Read(R"({"challenges": []})", "test.json");
  screen->Show();
  app.RunFrame();
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(app.logs().Count(LogLevel::Info, "Challenge road map: 0 challenges, 0 playable, 0 got over"), 1);
}

TEST_F(RoadMap, ALinkBackOntoThePathIsSkippedAndTheRestBuilt) {
  OpenMap();
  // A copy of the lookup, but its pointers lead to the screen's own challenges, so the added link
  // reaches the map.
  auto challenges = Challenges();
  challenges.at("c3")->nextChallenges.push_back(challenges.at("c1"));  // made in code: the reader would drop it
  screen->Show();
  app.RunFrame();
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Road map: link from c3 to c1 makes a cycle"), 1);
  // The path c1, c2, c3 would lead back to c1. That one link is left out, while c6 after c3 and
  // the other branches still get their items.
  EXPECT_EQ(Items().size(), 7u);
  challenges.at("c3")->nextChallenges.pop_back();  // the shared assets would hold each other for good
}
