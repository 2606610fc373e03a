// Tab rows, display switches, HideOnDisable and the menu manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "ui/HideOnDisable.h"
#include "ui/ObjectDisplayController.h"
#include "ui/TabController.h"
#include "ui/TabHeader.h"
#include "ui/UIManager.h"

namespace {

// The pointers own nothing, so a Tab must not be read after its header's object is destroyed.
// label is null when MakeTab was told to leave it out, and Shows then skips the colour check.
struct Tab {
  TabHeader* header;
  engine::GameObject* shown;    // in listObjActive
  engine::GameObject* hidden;   // objInActive
  engine::Text* label;
};

// Builds a header whose page, dimmed object and optional label are children of the header's own
// object. A null parent leaves the tab outside any row.
Tab MakeTab(const std::string& name, engine::Transform* parent, bool active, bool withLabel = true) {
  auto* go = engine::GameObject::NewUI(name, parent);
  Tab tab{go->AddComponent<TabHeader>(), engine::GameObject::NewUI(name + "Page", go->transform()),
          engine::GameObject::NewUI(name + "Dim", go->transform()), nullptr};
  // Sets the flag directly rather than through setActive, so the page, the dimmed object and the
  // label colour are not switched here. A test that needs them to match calls setActive
  // afterwards, as SetUp does for the middle tab.
  tab.header->active = active;
  tab.header->listObjActive = {tab.shown};
  tab.header->objInActive = tab.hidden;
  if (withLabel) {
    tab.label = engine::GameObject::NewUI(name + "Label", go->transform())->AddComponent<engine::Text>(name);
    tab.header->text = tab.label;
  }
  return tab;
}

::testing::AssertionResult Shows(const Tab& tab, bool active) {
  if (tab.header->active != active) return ::testing::AssertionFailure() << "active flag";
  if (tab.shown->activeSelf() != active) return ::testing::AssertionFailure() << "page";
  // The dimmed object must be in the opposite state to the page, so here equality is the failure.
  if (tab.hidden->activeSelf() == active) return ::testing::AssertionFailure() << "inactive object";
  // Reads maColor at the moment of the check, so the expected colour follows a test that changes
  // it.
  if (tab.label && tab.label->color != (active ? GameConstants::maColor : engine::Color::White()))
    return ::testing::AssertionFailure() << "label colour";
  return ::testing::AssertionSuccess();
}

class TabRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    row_ = engine::GameObject::NewUI("Row");
    // The group is added while the row is still empty, so the three headers it lists after the
    // first frame must be collected later than this line.
    group_ = row_->AddComponent<TabController>();
    for (int i = 0; i < 3; ++i) tabs_.push_back(MakeTab("Tab" + std::to_string(i), row_->transform(), i == 1));
    // Brings the middle tab's objects in line with the flag it was built with. Each test then
    // starts with tab 1 on and tabs 0 and 2 off.
    tabs_[1].header->setActive(true);
    app_.RunFrame();
  }
  // Being a member, the engine exists before SetUp creates the first object.
  engine::testing::HeadlessEngine app_;
  engine::GameObject* row_ = nullptr;
  TabController* group_ = nullptr;
  std::vector<Tab> tabs_;
};

TEST_F(TabRowTest, TurningAnInactiveHeaderOnSwitchesTheGroup) {
  ASSERT_EQ(group_->headers.size(), 3u);
  // The channels are floats from 0 to 1, so scaling them back to 0..255 needs a small tolerance
  // instead of equality.
  EXPECT_NEAR(GameConstants::maColor.r * 255, 160, 1e-3);
  EXPECT_NEAR(GameConstants::maColor.g * 255, 221, 1e-3);
  EXPECT_NEAR(GameConstants::maColor.b * 255, 255, 1e-3);
  EXPECT_EQ(tabs_[2].header->controller.get(), group_);
  tabs_[2].header->setActive(true);
  EXPECT_TRUE(Shows(tabs_[2], true));
  EXPECT_TRUE(Shows(tabs_[0], false));
  EXPECT_TRUE(Shows(tabs_[1], false));
}

TEST_F(TabRowTest, TheActiveHeaderAgainLeavesTheOthersAndOffLeavesNone) {
  tabs_[0].header->active = true;  // also active, as scene data may leave it
  // Tab 1 is already on, so this call does not switch the group, and the stray flag on tab 0
  // survives. Only a change from off to on turns the other tabs off.
  tabs_[1].header->setActive(true);
  EXPECT_TRUE(tabs_[0].header->active);
  EXPECT_TRUE(Shows(tabs_[1], true));
  tabs_[1].header->setActive(false);
  EXPECT_TRUE(Shows(tabs_[1], false));
  EXPECT_FALSE(tabs_[2].header->active);
}

TEST_F(TabRowTest, TheAccentColourIsReadAtEachActivation) {
  // The colour changes after the row's first frame and tab 0 has not been on yet, so a header that
  // had cached the colour at start would fail here.
  GameConstants::maColor = {1, 0, 0, 1};
  tabs_[0].header->setActive(true);
  EXPECT_EQ(tabs_[0].label->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(TabRowTest, DisableAllTabReappliesTheInactiveLook) {
  // Shows the page while the header's flag stays false. A DisableAllTab that skipped headers
  // already marked inactive would leave this page visible.
  tabs_[0].shown->SetActive(true);
  group_->DisableAllTab();
  for (const Tab& tab : tabs_) EXPECT_TRUE(Shows(tab, false));
}

TEST(TabController, CollectsHiddenHeadersAndDisableAllBeforeStartCollectsFirst) {
  engine::testing::HeadlessEngine app;
  auto* row = engine::GameObject::NewUI("Row");
  // Created before the visible tab, so it is the row's first child and the header inside it is
  // expected first in the list.
  auto* hiddenPart = engine::GameObject::NewUI("Hidden", row->transform());
  Tab visible = MakeTab("Visible", row->transform(), false);
  Tab buried = MakeTab("Buried", hiddenPart->transform(), true, false);
  buried.header->setActive(true);
  // The buried header now sits under an inactive parent, so the group finds it only if its search
  // includes inactive objects.
  hiddenPart->SetActive(false);
  auto* group = row->AddComponent<TabController>();
  group->DisableAllTab();  // before its Start
  ASSERT_EQ(group->headers.size(), 2u);
  EXPECT_EQ(group->headers[0].get(), buried.header);  // depth first: inside the first child first
  EXPECT_EQ(group->headers[1].get(), visible.header);
  EXPECT_TRUE(Shows(buried, false));
  // From here visible.header dangles and is not read again, while the group's list still has an
  // entry for it.
  engine::DestroyImmediate(visible.header->gameObject());
  group->DisableAllTab();  // a dead entry is skipped
  app.RunFrame();
  // The frame has run the group's Start, after which the list holds just the one live header.
  EXPECT_EQ(group->headers.size(), 1u);
}

TEST(TabHeader, WithoutAGroupItSwitchesOnlyItself) {
  engine::testing::HeadlessEngine app;
  Tab star = MakeTab("Star", nullptr, false, false);
  Tab other = MakeTab("Other", nullptr, true);
  app.RunFrame();
  // With no group above it the controller reference stays empty, and setActive has to work without
  // one.
  EXPECT_FALSE(star.header->controller);
  star.header->setActive(true);
  EXPECT_TRUE(Shows(star, true));
  EXPECT_TRUE(other.header->active);
  star.header->setActive(false);
  EXPECT_TRUE(Shows(star, false));
}

TEST(TabHeader, FindsTheGroupOnItselfBeforeItsAncestors) {
  engine::testing::HeadlessEngine app;
  auto* outer = engine::GameObject::NewUI("Outer");
  auto* outerGroup = outer->AddComponent<TabController>();
  Tab tab = MakeTab("Own", outer->transform(), false);
  auto* own = tab.header->gameObject()->AddComponent<TabController>();
  Tab nested = MakeTab("Nested", tab.header->transform(), false);
  app.RunFrame();
  EXPECT_EQ(tab.header->controller.get(), own);
  EXPECT_EQ(nested.header->controller.get(), own);
  // The outer group lists both headers although both point to the inner group. Being listed by a
  // group and being controlled by it are separate relations.
  EXPECT_EQ(outerGroup->headers.size(), 2u);
}

class DisplaySwitchTest : public ::testing::Test {
 protected:
  engine::GameObject* Object(const char* name) { return engine::GameObject::New(name); }
  engine::testing::HeadlessEngine app_;
};

TEST_F(DisplaySwitchTest, ShowAndHideSwitchBothListsTheSecondLast) {
  auto* panel = Object("Panel");
  auto* display = panel->AddComponent<ObjectDisplayController>();
  auto* with = Object("With");
  auto* without = Object("Without");
  auto* both = Object("Both");
  auto* gone = Object("Gone");
  // Holds a live object, one that is in both lists, one destroyed before Show runs, and a null.
  // Show and Hide must pass over the last two.
  display->listObjectsEnable = {with, both, gone, nullptr};
  display->listObjectsDisable = {without, both};
  engine::DestroyImmediate(gone);
  panel->SetActive(false);
  with->SetActive(false);

  display->Show();
  display->Show();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(with->activeSelf());
  EXPECT_FALSE(without->activeSelf());
  // Show turns the enable list on and then the disable list off, so an object in both ends up off.
  // Hide turns the first off and the second on, so the same object ends up on.
  EXPECT_FALSE(both->activeSelf());

  display->Hide();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(with->activeSelf());
  EXPECT_TRUE(without->activeSelf());
  EXPECT_TRUE(both->activeSelf());

  display->Hide();  // its own object is already inactive: the lists still switch
  EXPECT_TRUE(without->activeSelf());
}

TEST_F(DisplaySwitchTest, AHideOnDisableObjectStaysHiddenWhenItsPanelShowsAgain) {
  auto* panel = Object("Panel");
  auto* badge = engine::GameObject::New("Badge", panel->transform());
  badge->AddComponent<HideOnDisable>();
  auto* plain = engine::GameObject::New("Plain", panel->transform());
  app_.RunFrame();
  // Deactivating the panel disables the badge's component, which clears the badge's own active
  // flag. Reactivating the panel restores only children whose own flag is still set, such as the
  // plain one.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(plain->activeInHierarchy());
  badge->SetActive(true);
  EXPECT_TRUE(badge->activeInHierarchy());
  // Disabling the component alone, with the panel still active, hides the object too.
  badge->GetComponent<HideOnDisable>()->set_enabled(false);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(DisplaySwitchTest, UIManagerCloseMenuSetsCloseAndShowsTheGameLayer) {
  // The controller has no transitions, so nothing consumes the Close trigger and GetBool can still
  // read it as set.
  auto controller = engine::AnimatorController::FromString(R"({"name": "Menu",
      "parameters": [{"name": "Close", "type": "trigger"}],
      "states": [{"name": "Open"}, {"name": "Closed"}]})");
  ASSERT_NE(controller, nullptr);
  auto* menu = Object("Menu");
  auto* animator = menu->AddComponent<engine::Animator>(controller);
  auto* gameUI = Object("GameUI");
  gameUI->SetActive(false);
  auto* manager = Object("UI")->AddComponent<UIManager>();
  manager->menuAnim = animator;
  manager->gameUI = gameUI;
  EXPECT_EQ(UIManager::Instance(), manager);
  // Leaves the game layer inactive, so its activation further down can come only from CloseMenu.
  manager->ShowHUD(false);
  EXPECT_FALSE(gameUI->activeSelf());
  manager->CloseMenu();
  EXPECT_TRUE(animator->GetBool("Close"));
  EXPECT_TRUE(gameUI->activeSelf());
}

}  // namespace
