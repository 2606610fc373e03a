// The result scene's notification panel, built as the scene builds it:
// items in the order given, the 6 s wait and 0.5 s shrink, replacement by
// a later Show, the second icon only for an avatar achievement with a face, and what
// the result scene's set shows for song1 won at normal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AchievementFixture.h"
#include "AchievementProbe.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementSceneSet.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/AchievementNotificationController.h"
#include "achievements/AchievementNotificationItemController.h"
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"

namespace {

using achievement_test::Probe;

struct NotificationFixture : ::testing::Test {
  void SetUp() override {
    // The canvas and the panel are built inside one held call, as the scene does it, and a frame
    // runs before a test uses the panel.
    panel = engine::World::Current()->BuildWithHooksHeld([] {
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      return AchievementNotificationPanel::Build(canvas->transform());
    });
    app.RunFrame();
  }

  // Reads the container afresh on each call, in child order, and skips children that are not
  // notification items. The pointers are borrowed: a later Show replaces the items, so fetch them
  // again after it.
  std::vector<AchievementNotificationItemController*> Items() const {
    std::vector<AchievementNotificationItemController*> items;
    engine::Transform* container = panel->collectedAchievementContainer.get();
    for (int i = 0; i < container->childCount(); ++i)
      if (auto* item = container->GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>())
        items.push_back(item);
    return items;
  }
  // Only x is read, standing for the whole size of the item.
  static float Scale(AchievementNotificationItemController* item) { return item->transform()->localScale().x; }

  // Holds the world in which the panel lives; it is constructed with the fixture, before SetUp
  // asks for the current world.
  engine::testing::HeadlessEngine app;
  AchievementNotificationController* panel = nullptr;
};

// An empty list is tried in both states: a fresh panel stays inactive, and a panel showing "a"
// keeps both its visibility and its item.
TEST_F(NotificationFixture, EmptyShowChangesNothing) {
  panel->Show({});
  app.RunFrame();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(Items().empty());

  panel->Show({Probe("a")});
  app.RunFrame();
  panel->Show({});
  app.RunFrame();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->achievement->Id(), "a");
}

TEST_F(NotificationFixture, TwoItemsInOrderShrinkAfterSixSecondsAndThePanelStays) {
  auto a = Probe("a", "First win", "Finish any song");
  auto b = Probe("b", "Secret", "Hidden");
  panel->Show({a, b});
  app.RunFrame();
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  std::vector<AchievementNotificationItemController*> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->txtTitle->text, "First win");
  EXPECT_EQ(items[0]->txtContent->text, "Finish any song");
  EXPECT_EQ(items[1]->txtTitle->text, "Secret");
  for (auto* item : items) EXPECT_FLOAT_EQ(Scale(item), 1);

  // The two runs bracket the timing: 5.9 s is still inside the 6 s wait, and 0.7 s more makes 6.6
  // s, just past the end of the shrink at 6.5 s.
  app.RunFor(5.9);
  for (auto* item : items) EXPECT_FLOAT_EQ(Scale(item), 1) << "still full size before 6 s";
  app.RunFor(0.7);
  for (auto* item : items) EXPECT_NEAR(Scale(item), 0, 1e-4) << "gone to nothing by 6.5 s";
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the panel stays after its items shrink";
  EXPECT_EQ(Items().size(), 2u) << "shrunk items stay in the container";
}

// The second Show comes 3 s into the first wait. The check 5.9 s later is about 8.9 s after the
// first Show, so a timer carried over from it would already have shrunk the new item.
TEST_F(NotificationFixture, ALaterShowReplacesTheItemsBeforeTheyShrink) {
  panel->Show({Probe("a"), Probe("b")});
  app.RunFor(3);
  panel->Show({Probe("c")});
  app.RunFrame();
  std::vector<AchievementNotificationItemController*> items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->achievement->Id(), "c");
  // A reference is held because time runs on before the item is used again; it can be tested for a
  // destroyed item, which a plain pointer cannot.
  engine::Ref<AchievementNotificationItemController> item(items[0]);

  app.RunFor(5.9);
  ASSERT_TRUE(item);
  EXPECT_FLOAT_EQ(Scale(item.get()), 1) << "the new item waits its own 6 s";
  app.RunFor(0.7);
  EXPECT_NEAR(Scale(item.get()), 0, 1e-4);
}

TEST_F(NotificationFixture, SecondIconOnlyForAnAvatarAchievementWithAFace) {
  auto plain = Probe("plain");
  auto avatar = Probe("avatar");
  // The probe answers as the test sets it: "avatar" has the flag and a sprite, "faceless" has the
  // flag with a null sprite, and "plain" has neither.
  avatar->avatar = true;
  avatar->secondaryIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  // Its song names no character face: nothing in the corner, no empty square.
  auto faceless = Probe("faceless");
  faceless->avatar = true;
  panel->Show({plain, avatar, faceless});
  app.RunFrame();
  std::vector<AchievementNotificationItemController*> items = Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0]->secondaryIcon->gameObject()->activeSelf());
  // The count pins this down apart from the icon's visibility: the probe throws when its second
  // icon is read without the flag, and a screen that caught the exception would still look right.
  EXPECT_EQ(plain->secondaryIconReads, 0) << "never asked of an achievement without an avatar filter";
  EXPECT_TRUE(items[1]->secondaryIcon->gameObject()->activeSelf());
  EXPECT_EQ(items[1]->secondaryIcon->sprite, avatar->secondaryIcon);
  EXPECT_FALSE(items[2]->secondaryIcon->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The set the result scene builds, over the shipped collection: song1 won
// at normal with no miss shows "Clear Song One" and "Flawless" among its
// notifications.
TEST(ShippedNotifications, SongOneWonAtNormalShowsClearSongOne) {
  // Supplies the songs and the store that the shipped achievements are matched against, and the
  // engine in which the set is built.
  achievement_test::AchievementWorld w;
  AchievementEventHandler* handler = engine::World::Current()->BuildWithHooksHeld(
      [] { return AchievementSceneSet::BuildForResult(engine::NewCanvas("Canvas")->transform()); });
  // A frame runs between building the set and pushing the activity.
  w.app.RunFrame();
  auto record = achievement_test::Record("song1");
  record->SetDifficulty(Difficulty::normal);
  // The win goes in through the activity center and not through a direct Show, so the path from
  // the queue through the handler to the panel is covered as well.
  GameActivityCenter::Instance()->PushActivity(std::make_shared<SongFinishedActivity>(record));
  w.app.RunFrames(2);
  AchievementNotificationController* panel = handler->achievementNotificationController.get();
  // Both assertions guard what follows: the panel must exist before it is read, and an inactive
  // one has shown nothing worth listing.
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  std::vector<std::string> titles;
  engine::Transform* container = panel->collectedAchievementContainer.get();
  for (int i = 0; i < container->childCount(); ++i)
    if (auto* item = container->GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>())
      titles.push_back(item->txtTitle->text);
  // "Flawless" (normal, and no miss or more than five perfect hits) too.
  EXPECT_EQ(titles, (std::vector<std::string>{"First win", "Secret of Song One", "Clear Song One", "Flawless"}));
}

}  // namespace
