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

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Vec2 kRowSize{480, 160};
const Color kRowColour{0.22f, 0.18f, 0.36f, 1};
const Color kButtonColour{0.25f, 0.2f, 0.4f, 1};

engine::Image* NewImage(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Color colour) {
  auto* image = engine::NewUIObject(name, parent, size, position)->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

engine::Text* NewText(const std::string& name, Transform* parent, Vec2 size, Vec2 position, int fontSize) {
  engine::Text* label = engine::NewLabel(name, parent, size, position, "", fontSize);
  label->alignment = engine::TextAnchor::MiddleLeft;
  label->raycastTarget = false;
  return label;
}

void BuildRow(Transform* parent) {
  engine::Image* background = NewImage("Row", parent, kRowSize, {}, kRowColour);
  background->raycastTarget = true;
  GameObject* row = background->gameObject();
  auto* item = row->AddComponent<AchievementItemController>();
  auto* button = row->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener("AchievementItemController.OnClick", item, &AchievementItemController::OnClick);
  Transform* at = row->transform();
  item->icon = NewImage("Icon", at, {80, 80}, {-190, 30}, Color::White());
  item->secondaryIcon = NewImage("SecondaryIcon", at, {48, 48}, {-190, -45}, Color::White());
  item->txtTitle = NewText("Title", at, {270, 34}, {5, 56}, 22);
  item->txtContent = NewText("Content", at, {360, 46}, {50, 20}, 17);
  item->txtReward = NewText("Reward", at, {360, 44}, {50, -26}, 15);
  // The blur dims the row's contents; the bar and the lock stay clear over it.
  item->blur = NewImage("Blur", at, kRowSize, {}, Color{0.05f, 0.04f, 0.1f, 0.45f})->gameObject();
  engine::Image* holder = NewImage("Progress", at, {300, 22}, {20, -62}, Color{0.1f, 0.08f, 0.16f, 1});
  item->progressContainer = holder->gameObject();
  engine::Image* bar = NewImage("Bar", holder->transform(), {300, 22}, {}, Color{0.3f, 0.85f, 0.4f, 1});
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillOrigin = 0;
  item->progress = bar;
  item->txtProgressDetail = NewText("Detail", holder->transform(), {80, 22}, {195, 0}, 16);
  engine::Image* lock = NewImage("Locked", at, {90, 30}, {190, 58}, Color{0.5f, 0.1f, 0.15f, 1});
  engine::Text* lockText = engine::NewLabel("Text", lock->transform(), {90, 30}, {}, "LOCKED", 16);
  lockText->raycastTarget = false;
  item->locked = lock->gameObject();
}

AchievementListController* BuildList(GameObject& panel) {
  engine::Image* view = NewImage("List", panel.transform(), {500, 700}, {0, -20}, Color{0, 0, 0, 0.25f});
  view->raycastTarget = true;
  view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;

  GameObject* content = engine::NewUIObject("Content", view->transform(), {0, 0});
  engine::RectTransform* rect = content->rectTransform();
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({1, 1});
  rect->set_pivot({0.5f, 1});
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {0, 0, 10, 10};
  column->spacing = 8;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = rect;

  auto* list = view->gameObject()->AddComponent<AchievementListController>();
  list->achievementContainer = content->transform();
  list->collectionResourcePath = std::string(AchievementCenterPanel::kCollectionPath);

  // The template stays active itself under an inactive holder, so nothing of
  // it draws or takes touches and its copies start active.
  GameObject* templates = engine::NewUIObject("Templates", panel.transform(), {0, 0});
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
  const Vec2 size = panel.rectTransform()->sizeDelta();
  engine::NewLabel("Title", panel.transform(), {300, 50}, {-60, size.y / 2 - 40}, "Achievements", 30);
  engine::Button* close =
      engine::NewButton("Close", panel.transform(), {100, 50}, {size.x / 2 - 65, size.y / 2 - 40}, kButtonColour,
                        "Close", 22);
  close->onClick.AddPersistentListener("AchievementCenterController.Hide", center, &AchievementCenterController::Hide);
  center->achievementListController = BuildList(panel);
  panel.SetActive(false);
  return center;
}
