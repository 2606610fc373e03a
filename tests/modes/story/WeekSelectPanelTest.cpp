// The week panel as the mode-select screen hosts it: its children, the
// screen's start and try buttons moved into it with their bindings, its map
// nodes, and a start on a banner week that starts nothing.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "select/ModeSelectController.h"

namespace {

using story_test::StoryFixture;

struct HostedFixture : StoryFixture {
  HostedFixture() {
    RegisterGameScenes();
    app.LoadScene("ModeSelect2");
    app.RunFrames(2);
    controller = engine::FindObjectOfType<ModeSelectController>();
  }
  // A child of the panel, shown or not.
  engine::GameObject* At(const std::string& path) const {
    engine::Transform* found = controller->weekSelect->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  void Press(const std::string& path) { At(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  ModeSelectController* controller = nullptr;
};

TEST(WeekSelectPanel, FillsTheScreensWeekSelectorAndKeepsItsStartAndTryBindings) {
  HostedFixture f;
  f.Unlock(1);
  ASSERT_TRUE(f.controller);
  engine::Find("Canvas/Modes/StoryMode")->GetComponent<engine::Button>()->onClick.Invoke();
  f.app.RunFrames(3);
  WeekSelect* panel = f.controller->weekSelect.get();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_TRUE(WeekSelect::ins.get() == panel);
  EXPECT_TRUE(panel->selectMode.get() == f.controller->selectMode.get());
  for (const char* child : {"WeekLabel", "HighScore", "Next", "Prev", "Lock", "Lock/Try", "Start", "Banner",
                            "Items", "Items/Default", "Map", "Map/Weeks/Week1", "Map/Weeks/Week5"})
    EXPECT_TRUE(f.At(child)) << child;
  EXPECT_FALSE(f.At("TryWeek")) << "the screen's try button became Lock/Try";
  EXPECT_TRUE(panel->bPMTick);
  EXPECT_EQ(f.Week(), 1) << "the highest unlocked week";
  ASSERT_TRUE(f.At("Lock/Try"));
  const auto& tryClick = f.At("Lock/Try")->GetComponent<engine::Button>()->onClick;
  ASSERT_EQ(tryClick.GetPersistentEventCount(), 1);
  EXPECT_EQ(tryClick.GetPersistentListener(0).action, "ModeSelectController.OnClickTryWeekWithAds");

  // A banner week: Start may still show, but starts nothing.
  f.Banners(1);
  f.level->currentWeek = 6;
  ASSERT_TRUE(panel->RefreshWeek());
  f.Press("Start");
  EXPECT_FALSE(f.controller->isSelecting);
  f.app.RunFor(1.5);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeSelect2");

  // The unlocked week 1 starts its first song through the screen.
  panel->SelectWeek(1);
  f.Press("Start");
  EXPECT_TRUE(f.controller->isSelecting);
}

}  // namespace
