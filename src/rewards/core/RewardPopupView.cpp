#include "rewards/core/RewardPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "ui/ScreenCanvas.h"

using engine::Color;
using engine::GameObject;

RewardSystem* RewardPopupView::Build(engine::Transform* canvas) {
  GameObject* root = engine::NewUIObject("RewardPopup", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<RewardReceivedPopup>();
  GameObject* panel = engine::NewUIObject("Panel", root->transform(), kPanelSize, kPanelPosition);
  panel->AddComponent<engine::Image>()->color = Color{0.2f, 0.16f, 0.3f, 1};
  engine::NewLabel("Title", panel->transform(), {360, 40}, {0, 125}, "Reward received!", 28);

  GameObject* container = engine::NewUIObject("Container", panel->transform(), {120, 120}, {0, 25});
  popup->container = container;
  auto* icon = engine::NewUIObject("Icon", container->transform(), {120, 120})->AddComponent<engine::Image>();
  icon->raycastTarget = false;
  popup->rewardIcon = icon;
  popup->rewardText = engine::NewLabel("Text", panel->transform(), {360, 110}, {0, 15}, "", 22);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {150, 54}, {0, -115}, ScreenCanvas::kButtonColour, "OK", 26);
  close->onClick.AddPersistentListener("RewardReceivedPopup.Hide", popup, &RewardReceivedPopup::Hide);
  root->SetActive(false);

  auto* system = GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
  system->rewardReceivedPopup = popup;
  return system;
}
