#include "achievements/AchievementNotificationPanel.h"

#include <string>

#include "achievements/AchievementNotificationController.h"
#include "achievements/AchievementNotificationItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/GridFitToBox.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

// One item: the icon at its left, the title over the text beside it, and
// the second icon in the top right corner beside the title (each label
// drawing smaller, down to its floor, rather than losing words).
void BuildItem(Transform* parent) {
  engine::Image* background = PanelParts::NewPicture("Item", parent, AchievementNotificationPanel::kItemSize, {},
                                                     Color{0.2f, 0.45f, 0.3f, 0.95f});
  auto* item = background->gameObject()->AddComponent<AchievementNotificationItemController>();
  Transform* at = background->transform();
  item->icon = PanelParts::NewPicture("Icon", at, {40, 40}, {-61, 2}, Color::White());
  item->secondaryIcon = PanelParts::NewPicture("SecondaryIcon", at, {18, 18}, {74, 24}, Color::White());
  item->txtTitle = PanelParts::ShrinkToFit(PanelParts::NewCaption("Title", at, {100, 22}, {12, 22}, 14), 9);
  item->txtContent = PanelParts::ShrinkToFit(PanelParts::NewCaption("Content", at, {122, 42}, {22, -12}, 11), 8);
}

// The items' holder: the band's grid, pinned at the band's top so that a
// grid drawn smaller keeps its first row there.
GameObject* BuildItems(Transform* panel, const AchievementNotificationPanel::Band& band) {
  GameObject* items = engine::NewUIObject("Items", panel, band.size);
  engine::RectTransform* rect = items->rectTransform();
  rect->set_pivot({0.5f, 1});
  rect->set_anchoredPosition({0, band.size.y / 2});
  auto* grid = items->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = AchievementNotificationPanel::kItemSize;
  grid->spacing = AchievementNotificationPanel::kItemSpacing;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = band.columns;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  items->AddComponent<GridFitToBox>();
  return items;
}

}  // namespace

AchievementNotificationController* AchievementNotificationPanel::Build(Transform* canvas, Band band) {
  GameObject* panel = engine::NewUIObject(kName, canvas, band.size, band.position);
  auto* notifications = panel->AddComponent<AchievementNotificationController>();
  notifications->collectedAchievementContainer = BuildItems(panel->transform(), band)->transform();

  GameObject* templates = engine::NewUIObject("Templates", panel->transform(), {0, 0});
  BuildItem(templates->transform());
  notifications->collectedAchievementTemplate = templates->transform()->Find("Item")->gameObject();
  templates->SetActive(false);
  panel->SetActive(false);
  return notifications;
}
