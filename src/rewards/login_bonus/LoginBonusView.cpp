/*
 * Builds the button, popup and controller of the login bonus in code and wires their references
 * and click handlers. Build creates the controller and loads its calendars, then adds the button
 * and lets BuildPopup make the panel, which in turn asks BuildDayTemplate for the cell that
 * LoginBonusPopup copies. The controller's collection, button and popup must be set before its
 * Start runs, because Start reads them to choose a calendar, show the button and open the popup.
 */
#include "rewards/login_bonus/LoginBonusView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Shared by the template and the grid, so a cell's children are laid out for the size the grid
// gives it.
constexpr engine::Vec2 kCellSize{110, 100};

LoginBonusItem* BuildDayTemplate(Transform* parent) {
  GameObject* root = engine::NewUIObject("DayItem", parent, kCellSize);
  auto* item = root->AddComponent<LoginBonusItem>();
  auto* tint = root->AddComponent<engine::Image>();
  // The cell's pictures take no taps; claiming goes through the panel's Claim button.
  tint->raycastTarget = false;
  item->iconDay = tint;
  auto* reward = engine::NewUIObject("Reward", root->transform(), {56, 56}, {0, 14})->AddComponent<engine::Image>();
  reward->color = Color{1, 1, 1, 1};
  reward->raycastTarget = false;
  item->iconReward = reward;
  item->txtDay = engine::NewLabel("Caption", root->transform(), {108, 30}, {0, -34}, "", 15);
  item->txtDay->color = Color{0.1f, 0.05f, 0.15f, 1};
  GameObject* claimed = engine::NewUIObject("Claimed", root->transform(), {40, 40}, {34, 28});
  auto* mark = claimed->AddComponent<engine::Image>();
  mark->color = Color{0.15f, 0.8f, 0.3f, 1};
  mark->raycastTarget = false;
  engine::NewLabel("Check", claimed->transform(), {40, 40}, {}, "OK", 16);
  item->iconRewardClaimed = claimed;
  // Hidden until LoginBonusItem::Init or a claim shows it for a claimed day.
  claimed->SetActive(false);
  root->SetActive(false);
  return item;
}

LoginBonusPopup* BuildPopup(Transform* canvas) {
  GameObject* root = engine::NewUIObject("LoginBonusPopup", canvas, {0, 0});
  // The root starts with size 0 by 0 and gets its extent from the canvas by stretching.
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<LoginBonusPopup>();
  GameObject* panel = engine::NewUIObject("Panel", root->transform(), LoginBonusView::kPanelSize, LoginBonusView::kPanelPosition);
  panel->AddComponent<engine::Image>()->color = Color{0.18f, 0.14f, 0.28f, 1};
  engine::NewLabel("Title", panel->transform(), {480, 40}, {0, 165}, "Login Bonus", 30);
  popup->loginDayTxt = engine::NewLabel("LoginDayText", panel->transform(), {480, 30}, {0, 130}, "", 22);

  // Four columns need 4 * 110 + 3 * 10 = 470 of the 480 width, and two rows need 2 * 100 + 10 =
  // 210, the full height. A ninth day starts a third row, which needs 320 and runs past the
  // container.
  GameObject* container = engine::NewUIObject("Container", panel->transform(), {480, 210}, {0, 10});
  auto* grid = container->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCellSize;
  grid->spacing = {10, 10};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  popup->container = container->transform();

  engine::Button* claim =
      engine::NewButton("Claim", panel->transform(), {180, 56}, {-110, -155}, PanelColours::kButton, "Claim", 26);
  claim->onClick.AddPersistentListener("LoginBonusPopup.Claim", popup, &LoginBonusPopup::Claim);
  popup->btnClaim = claim->gameObject();
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {180, 56}, {110, -155}, PanelColours::kButton, "Close", 26);
  close->onClick.AddPersistentListener("LoginBonusPopup.Hide", popup, &LoginBonusPopup::Hide);

  // The template sits under the popup's root and not in the container, because
  // LoginBonusPopup::Show destroys the container's children before it copies the template.
  popup->itemPrefab = BuildDayTemplate(root->transform());
  // Closed only after everything is wired; LoginBonusPopup::Show switches the root on again.
  root->SetActive(false);
  return popup;
}

}  // namespace

LoginBonusController* LoginBonusView::Build(Transform* canvas, engine::Vec2 buttonPosition) {
  auto* controller = GameObject::New("LoginBonusController")->AddComponent<LoginBonusController>();
  // May be null when the asset does not load; LoginBonusController::Start then hides the button.
  controller->loginBonusCollection = engine::Resources::Load<LoginBonusCollection>(LoginBonusCollection::kResourcePath);
  engine::Button* button = engine::NewButton("LoginBonusButton", canvas, {150, 60}, buttonPosition,
                                             PanelColours::kButton, "Bonus", 24);
  button->onClick.AddPersistentListener("LoginBonusController.ShowLoginBonusPopup", controller,
                                        &LoginBonusController::ShowLoginBonusPopup);
  controller->btnLoginBonus = button->gameObject();
  controller->loginBonusPopup = BuildPopup(canvas);
  return controller;
}
