#include "achievements/AchievementNotificationPanel.h"

#include <string>

#include "achievements/AchievementNotificationController.h"
#include "achievements/AchievementNotificationItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Vec2 kItemSize{480, 110};

void BuildItem(Transform* parent) {
  engine::Image* background = PanelParts::NewPicture("Item", parent, kItemSize, {}, Color{0.2f, 0.45f, 0.3f, 0.95f});
  auto* item = background->gameObject()->AddComponent<AchievementNotificationItemController>();
  Transform* at = background->transform();
  item->icon = PanelParts::NewPicture("Icon", at, {80, 80}, {-190, 0}, Color::White());
  item->secondaryIcon = PanelParts::NewPicture("SecondaryIcon", at, {64, 64}, {190, 0}, Color::White());
  // Between the icons; a long title or text draws smaller rather than losing words.
  item->txtTitle = PanelParts::ShrinkToFit(PanelParts::NewCaption("Title", at, {290, 36}, {5, 27}, 26), 16);
  item->txtContent = PanelParts::ShrinkToFit(PanelParts::NewCaption("Content", at, {290, 56}, {5, -19}, 18), 12);
}

}  // namespace

AchievementNotificationController* AchievementNotificationPanel::Build(Transform* canvas) {
  GameObject* panel = engine::NewUIObject(kName, canvas, {500, 260}, {0, 330});
  auto* notifications = panel->AddComponent<AchievementNotificationController>();

  GameObject* items = engine::NewUIObject("Items", panel->transform(), {500, 260});
  auto* column = items->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  notifications->collectedAchievementContainer = items->transform();

  GameObject* templates = engine::NewUIObject("Templates", panel->transform(), {0, 0});
  BuildItem(templates->transform());
  notifications->collectedAchievementTemplate = templates->transform()->Find("Item")->gameObject();
  templates->SetActive(false);
  panel->SetActive(false);
  return notifications;
}
