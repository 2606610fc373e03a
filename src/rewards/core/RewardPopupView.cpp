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
  root->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};  // takes touches: the screen below waits
  auto* popup = root->AddComponent<RewardReceivedPopup>();
  GameObject* panel = engine::NewUIObject("Panel", root->transform(), {420, 400});
  panel->AddComponent<engine::Image>()->color = Color{0.2f, 0.16f, 0.3f, 1};
  engine::NewLabel("Title", panel->transform(), {400, 50}, {0, 160}, "Reward received!", 30);

  GameObject* container = engine::NewUIObject("Container", panel->transform(), {160, 160}, {0, 30});
  popup->container = container;
  auto* icon = engine::NewUIObject("Icon", container->transform(), {160, 160})->AddComponent<engine::Image>();
  icon->raycastTarget = false;
  popup->rewardIcon = icon;
  popup->rewardText = engine::NewLabel("Text", panel->transform(), {380, 120}, {0, 0}, "", 24);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {160, 60}, {0, -150}, ScreenCanvas::kButtonColour, "OK", 26);
  close->onClick.AddPersistentListener("RewardReceivedPopup.Hide", popup, &RewardReceivedPopup::Hide);
  root->SetActive(false);

  auto* system = GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
  system->rewardReceivedPopup = popup;
  return system;
}
