// Every shipped achievement reads whole where it shows: its title and text
// in the notification item, and its title, text and reward lines in the
// achievement center's row, each label laid out at its own size in its own
// box (the keywords replaced by the songs' names).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AchievementFixture.h"
#include "achievements/AchievementCenterController.h"
#include "achievements/AchievementCenterPanel.h"
#include "achievements/AchievementCollection.h"
#include "achievements/AchievementItemController.h"
#include "achievements/AchievementListController.h"
#include "achievements/AchievementNotificationController.h"
#include "achievements/AchievementNotificationItemController.h"
#include "achievements/AchievementNotificationPanel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

// Where a label loses text: its name and the text it shows.
std::string Cut(const char* where, const engine::Text* label) {
  if (!label || label->text.empty() || label->Layout().fits) return {};
  return std::string(where) + " \"" + label->text + "\"";
}

TEST(ShippedAchievementTexts, FitTheNotificationItemAndTheListRow) {
  achievement_test::AchievementWorld w;
  auto [panel, center] = engine::World::Current()->BuildWithHooksHeld([] {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* centerPanel = engine::NewUIObject("AchievementCenter", canvas->transform(), {500, 860});
    return std::pair{AchievementNotificationPanel::Build(canvas->transform()),
                     AchievementCenterPanel::Build(*centerPanel)};
  });
  w.app.RunFrame();
  const std::shared_ptr<AchievementCollection> collection =
      engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  ASSERT_NE(collection, nullptr);
  AchievementListController* list = center->achievementListController.get();
  ASSERT_NE(list, nullptr);

  int checked = 0;
  for (const std::shared_ptr<BaseAchievement>& achievement : collection->AllAchievements()) {
    SCOPED_TRACE(achievement->Id());
    panel->Show({achievement});
    w.app.RunFrame();
    AchievementNotificationItemController* item = nullptr;
    engine::Transform* items = panel->collectedAchievementContainer.get();
    for (int i = 0; i < items->childCount() && !item; ++i)
      item = items->GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Cut("notification title", item->txtTitle.get()), "");
    EXPECT_EQ(Cut("notification text", item->txtContent.get()), "");

    AchievementItemController* row = list->BindToUI(achievement);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Cut("row title", row->txtTitle.get()), "");
    EXPECT_EQ(Cut("row text", row->txtContent.get()), "");
    EXPECT_EQ(Cut("row rewards", row->txtReward.get()), "");
    ++checked;
  }
  EXPECT_GT(checked, 5) << "the collection's own entries after the five mode unlocks";
}

}  // namespace
