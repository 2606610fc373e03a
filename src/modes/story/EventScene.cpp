/*
 * Builds the screen of a week event in code and registers it as a scene under the event's id. The
 * Register overload without arguments loads each built-in catalogue and passes it to the other
 * one, which checks the id and stores a callback that runs Build. Build creates the play-state
 * object and the controller, then the canvas, and stores the widgets in the controller's fields as
 * it goes. The row helpers likewise fill the fields of a WeekEventItem, which later receives the
 * data to show.
 */
#include "modes/story/EventScene.h"

#include <array>
#include <vector>

#include "app/LevelController.h"
#include "app/SceneController.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/EventController.h"
#include "modes/story/WeekEventItem.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

// Resource paths of the catalogues that Register loads; another built-in event needs its path
// added here.
constexpr std::array kBuiltInEventCatalogues{CatalogueContent::kEventCatalogue};

constexpr Vec2 kRowSize{500, 150};
constexpr Vec2 kRewardRowSize{500, 130};
constexpr Vec2 kRewardItemSize{76, 76};
const Color kRowColour{0.18f, 0.14f, 0.32f, 1};
const Color kRewardRowColour{0.24f, 0.16f, 0.3f, 1};
const Color kGlowColour{1.0f, 0.82f, 0.2f, 1};
const Color kFinishedColour{0.2f, 0.8f, 0.4f, 1};

engine::Image* NewImage(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Color colour) {
  auto* image = engine::NewUIObject(name, parent, size, position)->AddComponent<engine::Image>();
  image->color = colour;
  return image;
}

// Creates the label with empty text. Fixed captions are set on the returned label, while the
// others stay blank until data arrives.
engine::Text* NewLabel(const std::string& name, Transform* parent, Vec2 size, Vec2 position, int fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text* label = engine::NewLabel(name, parent, size, position, "", fontSize);
  label->alignment = alignment;
  return label;
}

// The three marks every row carries: a glow strip and tag, a done strip and
// tag, and the connector below the row.
void AddMarks(WeekEventItem* item, Transform* row, Vec2 rowSize) {
  // Offsets count from the row's centre. For the 500 x 150 week row, left is -244, which puts the
  // 12-wide strip flush with the left edge, and top is 75.
  const float left = -rowSize.x / 2 + 6, top = rowSize.y / 2;
  engine::Image* glow = NewImage("Glow", row, {12, rowSize.y}, {left, 0}, kGlowColour);
  // With raycasts off, taps pass through the mark to whatever lies beneath it.
  glow->raycastTarget = false;
  // The tag is a child of the strip, so one SetActive on the glow shows or hides both. Its x is
  // therefore relative to the strip: in a 500-wide row, 430 from a strip at -244 lands at 186 from
  // the row's centre.
  engine::Text* now = NewLabel("Tag", glow->transform(), {90, 26}, {rowSize.x - 70, top - 18}, 18);
  now->text = "NOW";
  now->color = kGlowColour;
  item->gGlow = glow->gameObject();

  // The done strip and tag take the same place as the glow's, so a row reads clearly with just one
  // of the two active.
  engine::Image* done = NewImage("Finished", row, {12, rowSize.y}, {left, 0}, kFinishedColour);
  done->raycastTarget = false;
  engine::Text* tag = NewLabel("Tag", done->transform(), {90, 26}, {rowSize.x - 70, top - 18}, 18);
  tag->text = "DONE";
  tag->color = kFinishedColour;
  item->gFinished = done->gameObject();

  // The centre lies 6 below the row's bottom edge, so the 12-high connector starts at that edge
  // and hangs outside the row: for a height of 150 it spans y -75 to -87.
  engine::Image* next = NewImage("Next", row, {16, 12}, {0, -rowSize.y / 2 - 6}, kGlowColour);
  next->raycastTarget = false;
  item->gNext = next->gameObject();
}

WeekEventItem* BuildWeekRow(Transform* parent) {
  engine::Image* background = NewImage("WeekItem", parent, kRowSize, {}, kRowColour);
  auto* item = background->gameObject()->AddComponent<WeekEventItem>();
  item->type = WeekEventItemType::week;
  const float top = kRowSize.y / 2;
  item->txtName = NewLabel("Name", item->transform(), {300, 36}, {-80, top - 24}, 26, engine::TextAnchor::MiddleLeft);
  item->txtHardMode = NewLabel("HardMode", item->transform(), {140, 30}, {150, top - 52}, 22);
  for (int j = 0; j < 4; ++j) {
    // The remainder picks the column and the integer division the line: slots 0 to 3 land at
    // (-110, -10), (120, -10), (-110, -44) and (120, -44).
    const Vec2 at{-110.0f + 230 * (j % 2), -10.0f - 34 * (j / 2)};
    item->listTxtTrackName.emplace_back(
        NewLabel("Track" + std::to_string(j + 1), item->transform(), {220, 30}, at, 20));
  }
  AddMarks(item, item->transform(), kRowSize);
  return item;
}

// A reward row on `root` whose parts sit in `body` (the row itself, or the
// received panel's box over its dim backdrop).
WeekEventItem* MakeRewardRow(GameObject* root, Transform* body) {
  auto* item = root->AddComponent<WeekEventItem>();
  item->type = WeekEventItemType::reward;
  const float top = kRewardRowSize.y / 2;
  NewLabel("Title", body, {200, 26}, {-140, top - 16}, 18, engine::TextAnchor::MiddleLeft)->text =
      "REWARDS";
  GameObject* holder = engine::NewUIObject("Holder", body, {440, kRewardItemSize.y}, {10, 2});
  auto* row = holder->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 40;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // With size control and expansion off, the group only positions the icons, so each keeps its own
  // 76 x 76 size.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  item->tRewardHolder = holder->transform();

  engine::Image* icon = NewImage("ItemTemplate", body, kRewardItemSize, {}, Color::White());
  icon->raycastTarget = false;
  // The kind label sits under its icon.
  NewLabel("Label", icon->transform(), {kRewardItemSize.x + 44, 28}, {0, -kRewardItemSize.y / 2 - 15}, 15);
  // Inactive, so that the template does not show up as a reward itself.
  icon->gameObject()->SetActive(false);
  item->gTemplateRewardItem = icon->gameObject();
  AddMarks(item, body, kRewardRowSize);
  return item;
}

// The controller gets both parts of the scroll view: the ScrollRect, which it animates to the
// current week, and the content, under which it places the rows.
void BuildList(EventController* screen, Transform* canvas) {
  engine::Image* view = NewImage("List", canvas, {520, 680}, {0, 20}, Color{0, 0, 0, 0.25f});
  engine::ScrollRect* scroll = PanelParts::MakeVerticalList(*view, 14);
  GameObject* content = scroll->content->gameObject();
  screen->scrollbar = scroll;
  screen->tListHolder = content->transform();
}

// The WeekEventItem sits on the full-screen backdrop while its parts sit in the box. Activating or
// hiding the item's object therefore takes the backdrop along.
void BuildRewardReceived(EventController* screen, Transform* canvas) {
  engine::Image* dim = NewImage("RewardReceived", canvas, {0, 0}, {}, Color{0, 0, 0, 0.7f});
  dim->gameObject()->rectTransform()->StretchToParent();
  NewLabel("Header", dim->transform(), {500, 50}, {0, 110}, 34)->text = "REWARD RECEIVED";
  engine::Image* box = NewImage("Row", dim->transform(), kRewardRowSize, {}, kRewardRowColour);
  WeekEventItem* panel = MakeRewardRow(dim->gameObject(), box->transform());
  screen->gRewardReceive = panel;
  dim->gameObject()->SetActive(false);
}

}  // namespace

void EventScene::Build(const std::shared_ptr<SongData>& catalogue) {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};
  GameObject::New("LevelController")->AddComponent<LevelController>()->eventSongData = catalogue;
  auto* screen = GameObject::New("EventController")->AddComponent<EventController>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();

  engine::Image* background = NewImage("Background", root, {0, 0}, {}, Color{0.12f, 0.1f, 0.22f, 1});
  background->gameObject()->rectTransform()->StretchToParent();
  background->raycastTarget = false;
  screen->txtName = NewLabel("Name", root, {500, 60}, {0, 410}, 40);
  BuildList(screen, root);

  // Both templates hang under a parent that is switched off below, which keeps them out of sight
  // while they stay complete. The controller copies them under the list's content, outside this
  // parent, where the copies can show.
  GameObject* templates = engine::NewUIObject("Templates", root, {0, 0});
  screen->gWeekItem = BuildWeekRow(templates->transform())->gameObject();
  GameObject* rewardTemplate =
      NewImage("RewardItem", templates->transform(), kRewardRowSize, {}, kRewardRowColour)->gameObject();
  WeekEventItem* rewardRow = MakeRewardRow(rewardTemplate, rewardTemplate->transform());
  screen->gRewardItem = rewardRow->gameObject();
  templates->SetActive(false);

  screen->btnQuit = engine::NewButton("Quit", root, {200, 70}, {-140, -380}, PanelColours::kButton, "QUIT", 28);
  screen->btnNext = engine::NewButton("Next", root, {200, 70}, {140, -380}, PanelColours::kButton, "NEXT", 28);
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  BuildRewardReceived(screen, root);
}

bool EventScene::Register(std::shared_ptr<SongData> catalogue) {
  if (!catalogue || catalogue->eventData.eventId.empty()) {
    engine::Log::Warning("EventScene: an event catalogue without an event id has no scene");
    return false;
  }
  const std::string id = catalogue->eventData.eventId;
  // An id already taken, also by an earlier catalogue with the same id, leaves the existing scene
  // as it is.
  if (engine::SceneRegistry::Has(id)) {
    engine::Log::Warning("EventScene: event '" + id + "' names a scene that exists already; it gets no scene");
    return false;
  }
  // The callback holds its own shared_ptr, so the catalogue stays alive as long as the
  // registration and is there whenever the scene is built.
  engine::SceneRegistry::Register(id, [catalogue] { Build(catalogue); });
  return true;
}

void EventScene::Register() {
  for (const char* path : kBuiltInEventCatalogues) {
    std::shared_ptr<SongData> catalogue = engine::Resources::Load<SongData>(path);
    if (!catalogue) {
      engine::Log::Warning(std::string("EventScene: event catalogue '") + path + "' is missing");
      continue;
    }
    // The result can be dropped: the overload logs its own warning, and the loop carries on with
    // the next catalogue.
    Register(std::move(catalogue));
  }
}
