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
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

using Placement = AchievementNotificationPanel::Placement;

// One item's parts: its size, the icon at its left, the second icon, and
// the title over the text between them (each drawing smaller, down to its
// floor, rather than losing words).
struct ItemLook {
  Vec2 size;
  Vec2 iconSize, iconAt;
  Vec2 secondarySize, secondaryAt;
  Vec2 titleSize, titleAt;
  int titleFont, titleFloor;
  Vec2 textSize, textAt;
  int textFont, textFloor;
};

// A row across the screen; nine of them (a first story week completes as
// many) fit the screen's height in the column.
constexpr ItemLook kWide{{480, 96}, {80, 80},  {-190, 0}, {64, 64},  {190, 0}, {290, 36},
                         {5, 22},   26,        16,        {290, 44}, {5, -20}, 18, 12};
constexpr float kWideSpacing = 8;
// A cell of the two-column grid: the second icon in the top right corner,
// beside the title.
constexpr ItemLook kCompact{{236, 76}, {48, 48},   {-86, 0},  {26, 26},  {99, 22}, {136, 26},
                            {10, 20},  18,         11,        {168, 40}, {26, -15}, 13, 9};

void BuildItem(Transform* parent, const ItemLook& look) {
  engine::Image* background = PanelParts::NewPicture("Item", parent, look.size, {}, Color{0.2f, 0.45f, 0.3f, 0.95f});
  auto* item = background->gameObject()->AddComponent<AchievementNotificationItemController>();
  Transform* at = background->transform();
  item->icon = PanelParts::NewPicture("Icon", at, look.iconSize, look.iconAt, Color::White());
  item->secondaryIcon = PanelParts::NewPicture("SecondaryIcon", at, look.secondarySize, look.secondaryAt, Color::White());
  item->txtTitle = PanelParts::ShrinkToFit(
      PanelParts::NewCaption("Title", at, look.titleSize, look.titleAt, look.titleFont), look.titleFloor);
  item->txtContent = PanelParts::ShrinkToFit(
      PanelParts::NewCaption("Content", at, look.textSize, look.textAt, look.textFont), look.textFloor);
}

// The items' holder: a column from the top of the screen, or the compact
// grid over the band between the result's lines and its buttons.
GameObject* BuildItems(Transform* panel, Placement placement) {
  GameObject* items = engine::NewUIObject("Items", panel, panel->gameObject()->rectTransform()->sizeDelta());
  if (placement == Placement::Top) {
    auto* column = items->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kWideSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    return items;
  }
  auto* grid = items->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCompact.size;
  grid->spacing = {8, 8};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  return items;
}

}  // namespace

AchievementNotificationController* AchievementNotificationPanel::Build(Transform* canvas, Placement placement) {
  const bool top = placement == Placement::Top;
  GameObject* panel = engine::NewUIObject(kName, canvas, top ? Vec2{500, 260} : kResultBandSize,
                                          top ? Vec2{0, 330} : kResultBandPosition);
  auto* notifications = panel->AddComponent<AchievementNotificationController>();
  notifications->collectedAchievementContainer = BuildItems(panel->transform(), placement)->transform();

  GameObject* templates = engine::NewUIObject("Templates", panel->transform(), {0, 0});
  BuildItem(templates->transform(), top ? kWide : kCompact);
  notifications->collectedAchievementTemplate = templates->transform()->Find("Item")->gameObject();
  templates->SetActive(false);
  panel->SetActive(false);
  return notifications;
}
