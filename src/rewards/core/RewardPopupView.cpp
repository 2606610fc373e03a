/*
 * Builds the reward popup and the system that feeds it, then wires the two together. Build makes
 * the root and panel, hands the panel to one of two layout helpers by placement, hides the root,
 * and returns a RewardSystem holding the popup. Both helpers fill the same three references
 * (container, rewardIcon, rewardText), so RewardReceivedPopup works without knowing which layout
 * it has.
 */
#include "rewards/core/RewardPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;

namespace {

// Icon and text share the middle of the panel: the container spans y -35 to 85 and the text -40 to
// 70. That works because an icon entry empties the text and a text entry hides the container.
void BuildFull(GameObject* panel, RewardReceivedPopup* popup) {
  engine::NewLabel("Title", panel->transform(), {360, 40}, {0, 125}, "Reward received!", 28);
  GameObject* container = engine::NewUIObject("Container", panel->transform(), {120, 120}, {0, 25});
  popup->container = container;
  auto* icon = engine::NewUIObject("Icon", container->transform(), {120, 120})->AddComponent<engine::Image>();
  icon->raycastTarget = false;
  popup->rewardIcon = icon;
  popup->rewardText = engine::NewLabel("Text", panel->transform(), {360, 110}, {0, 15}, "", 22);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {150, 54}, {0, -115}, PanelColours::kButton, "OK", 26);
  // Hide also asks for the next entry, so this button is what moves the queue on.
  close->onClick.AddPersistentListener("RewardReceivedPopup.Hide", popup, &RewardReceivedPopup::Hide);
}

// One row: the icon at the left, the title over the message, OK at the right.
void BuildLow(GameObject* panel, RewardReceivedPopup* popup) {
  engine::NewLabel("Title", panel->transform(), {230, 34}, {-30, 22}, "Reward received!", 24);
  GameObject* container = engine::NewUIObject("Container", panel->transform(), {72, 72}, {-200, 0});
  popup->container = container;
  auto* icon = engine::NewUIObject("Icon", container->transform(), {72, 72})->AddComponent<engine::Image>();
  icon->raycastTarget = false;
  popup->rewardIcon = icon;
  // The row leaves the text 230 wide, x -145 to 85, between the icon ending at -164 and the button
  // starting at 130.
  popup->rewardText =
      PanelParts::ShrinkToFit(engine::NewLabel("Text", panel->transform(), {230, 44}, {-30, -18}, "", 18), 12);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {100, 56}, {180, 0}, PanelColours::kButton, "OK", 24);
  close->onClick.AddPersistentListener("RewardReceivedPopup.Hide", popup, &RewardReceivedPopup::Hide);
}

}  // namespace

RewardSystem* RewardPopupView::Build(engine::Transform* canvas, Placement placement) {
  GameObject* root = engine::NewUIObject("RewardPopup", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<RewardReceivedPopup>();
  const bool low = placement == Placement::Low;
  GameObject* panel = engine::NewUIObject("Panel", root->transform(), low ? kLowPanelSize : kPanelSize,
                                          low ? kLowPanelPosition : kPanelPosition);
  panel->AddComponent<engine::Image>()->color = Color{0.2f, 0.16f, 0.3f, 1};
  if (low)
    BuildLow(panel, popup);
  else
    BuildFull(panel, popup);
  root->SetActive(false);

  // The system gets an object of its own, so hiding the popup's root does not deactivate it.
  auto* system = GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
  system->rewardReceivedPopup = popup;
  return system;
}
