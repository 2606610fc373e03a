/*
 * Builds the achievement panel in code, with no saved layout behind it. Build puts the background
 * and the controller on the given object, adds the title and the close control, and has BuildList
 * make the scroll view; BuildList in turn has BuildRow make the one row that serves as a template.
 * The parts of the row are handed to its AchievementItemController as pointers while they are
 * made, so a new part has to be wired there as well. The panel is switched off at the very end.
 */
#include "achievements/AchievementCenterPanel.h"

#include <string>

#include "achievements/AchievementCenterController.h"
#include "achievements/AchievementItemController.h"
#include "achievements/AchievementListController.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Vec2 kRowSize{480, 160};
const Color kRowColour{0.22f, 0.18f, 0.36f, 1};

void BuildRow(Transform* parent) {
  engine::Image* background = PanelParts::NewPicture("Row", parent, kRowSize, {}, kRowColour);
  // The background shares its object with the Button added below, so a tap anywhere on the row has
  // a graphic to land on.
  background->raycastTarget = true;
  GameObject* row = background->gameObject();
  auto* item = row->AddComponent<AchievementItemController>();
  auto* button = row->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener("AchievementItemController.OnClick", item, &AchievementItemController::OnClick);
  Transform* at = row->transform();
  item->icon = PanelParts::NewPicture("Icon", at, {80, 80}, {-190, 30}, Color::White());
  item->secondaryIcon = PanelParts::NewPicture("SecondaryIcon", at, {48, 48}, {-190, -45}, Color::White());
  // A long title, text or reward list draws smaller rather than losing words.
  item->txtTitle = PanelParts::ShrinkToFit(PanelParts::NewCaption("Title", at, {270, 34}, {5, 56}, 22), 14);
  item->txtContent = PanelParts::ShrinkToFit(PanelParts::NewCaption("Content", at, {360, 46}, {50, 20}, 17), 12);
  item->txtReward = PanelParts::ShrinkToFit(PanelParts::NewCaption("Reward", at, {360, 44}, {50, -26}, 15), 10);
  // The blur dims the row's contents; the bar and the lock stay clear over it.
  item->blur = PanelParts::NewPicture("Blur", at, kRowSize, {}, Color{0.05f, 0.04f, 0.1f, 0.45f})->gameObject();
  // Made after the blur, which makes it a later sibling that draws over it; moving this block up
  // would dim the bar.
  engine::Image* holder = PanelParts::NewPicture("Progress", at, {300, 22}, {20, -62}, Color{0.1f, 0.08f, 0.16f, 1});
  item->progressContainer = holder->gameObject();
  engine::Image* bar = PanelParts::NewPicture("Bar", holder->transform(), {300, 22}, {}, Color{0.3f, 0.85f, 0.4f, 1});
  // A filled picture can show part of itself, so progress can change without resizing the 300-wide
  // bar.
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillOrigin = 0;
  item->progress = bar;
  item->txtProgressDetail = PanelParts::NewCaption("Detail", holder->transform(), {80, 22}, {195, 0}, 16);
  engine::Image* lock = PanelParts::NewPicture("Locked", at, {90, 30}, {190, 58}, Color{0.5f, 0.1f, 0.15f, 1});
  engine::Text* lockText = engine::NewLabel("Text", lock->transform(), {90, 30}, {}, "LOCKED", 16);
  // Keeps the label from catching a tap meant for the row beneath it.
  lockText->raycastTarget = false;
  item->locked = lock->gameObject();
}

AchievementListController* BuildList(GameObject& panel) {
  engine::Image* view = PanelParts::NewPicture("List", panel.transform(), {500, 700}, {0, -20}, Color{0, 0, 0, 0.25f});
  // Lets a drag that starts between two rows still reach the scroll view.
  view->raycastTarget = true;
  engine::ScrollRect* scroll = PanelParts::MakeVerticalList(*view, 8);
  GameObject* content = scroll->content->gameObject();

  auto* list = view->gameObject()->AddComponent<AchievementListController>();
  list->achievementContainer = content->transform();
  list->collectionResourcePath = std::string(AchievementCenterPanel::kCollectionPath);

  // The template stays active itself under an inactive holder, so nothing of
  // it draws or takes touches and its copies start active.
  GameObject* templates = engine::NewUIObject("Templates", panel.transform(), {0, 0});
  // The row has to exist before the next line, which finds it by the name "Row" that BuildRow
  // gives it.
  BuildRow(templates->transform());
  list->achievementItemTemplate = templates->transform()->Find("Row")->gameObject();
  templates->SetActive(false);
  return list;
}

}  // namespace

AchievementCenterController* AchievementCenterPanel::Build(GameObject& panel) {
  auto* background = panel.AddComponent<engine::Image>();
  background->color = Color{0.12f, 0.1f, 0.22f, 1};
  auto* center = panel.AddComponent<AchievementCenterController>();
  // Title and Close are placed from this size once, so the panel needs its size before Build is
  // called. A panel of 600 by 900 puts Close at x 600/2 - 65 = 235 and y 900/2 - 40 = 410.
  const Vec2 size = panel.rectTransform()->sizeDelta();
  engine::NewLabel("Title", panel.transform(), {300, 50}, {-60, size.y / 2 - 40}, "Achievements", 30);
  engine::Button* close = engine::NewButton("Close", panel.transform(), {100, 50}, {size.x / 2 - 65, size.y / 2 - 40},
                                            PanelColours::kButton, "Close", 22);
  close->onClick.AddPersistentListener("AchievementCenterController.Hide", center, &AchievementCenterController::Hide);
  center->achievementListController = BuildList(panel);
  panel.SetActive(false);
  return center;
}
