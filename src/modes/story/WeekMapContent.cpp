/*
 * Builds the week map and the node it repeats. BuildMap makes a masked scroll view, a strip whose
 * width follows its nodes, and the WeekProgressionUI wired to both, with NodeTemplate supplying
 * the node. BuildNode makes the tap area, the link paths, their anchors and the scaled visual, and
 * stores them in a WeekProgressionItem. Links are looked up by slot number, so linePaths and
 * points must be filled in the same slot order.
 */
#include "modes/story/WeekMapContent.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/LinePathUI.h"
#include "modes/story/WeekProgressionItem.h"
#include "modes/story/WeekProgressionUI.h"
#include "ui/PanelParts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kNodeSize{130, 170};
constexpr Vec2 kIconSize{100, 100};
constexpr Vec2 kBorderSize{116, 116};
constexpr Vec2 kMarkSize{36, 36};
constexpr float kIconY = 15;
// The node is 170 high, so its lower edge lies at -85 and this first detour runs 7 below it.
constexpr float kDetourTop = -92;   // slot 1, just below the node
constexpr float kDetourStep = 8;    // each further slot lower
constexpr float kNodeSpacing = 40;
constexpr Color kBorderColor{1, 0.93f, 0.45f, 1};
constexpr Color kLockColor{0.2f, 0.2f, 0.25f, 1};
constexpr Color kClearColor{0.3f, 0.85f, 0.4f, 1};
constexpr Color kMapColor{0, 0, 0, 0.35f};

// The inactive segment is the pattern LinePathUI clones. The path's own object is the container
// and is given no offset, nor is its Links parent, so points measured in the node's space can be
// used unchanged.
LinePathUI* NewLinePath(int slot, engine::Transform* parent) {
  GameObject* object = engine::NewUIObject("Link" + std::to_string(slot), parent, {0, 0});
  auto* path = object->AddComponent<LinePathUI>();
  engine::Image* segment = PanelParts::NewPicture("Segment", object->transform(), {5, 5}, {}, Color::White());
  segment->gameObject()->SetActive(false);
  path->lineTemplate = segment;
  path->container = object->transform();
  return path;
}

}  // namespace

void WeekMapContent::RegisterNodeTemplate() { engine::Template::Register(kNodeTemplatePath, &BuildNode); }

std::shared_ptr<engine::Template> WeekMapContent::NodeTemplate() {
  if (auto registered = engine::Template::Find(kNodeTemplatePath)) return registered;
  // The fallback is not put in the registry: each call without a registered template makes a new
  // one.
  return std::make_shared<engine::Template>(kNodeTemplatePath, &BuildNode);
}

GameObject* WeekMapContent::BuildNode(engine::Transform* parent) {
  GameObject* root = engine::NewUIObject("WeekNode", parent, kNodeSize);
  // A clear image takes the node's taps.
  auto* hit = root->AddComponent<engine::Image>();
  hit->color = Color::Clear();
  root->AddComponent<engine::Button>();
  auto* node = root->AddComponent<WeekProgressionItem>();
  engine::Transform* at = root->transform();

  GameObject* links = engine::NewUIObject("Links", at, {0, 0});
  for (int slot = 0; slot < kLinkSlots; ++slot) node->linePaths.emplace_back(NewLinePath(slot, links->transform()));
  node->points.emplace_back(engine::NewUIObject("Point0", at, {0, 0}, {0, kIconY})->transform());
  // Slots 1, 2 and 3 lie at -92, -100 and -108. Bars 5 thick and 8 apart keep a gap of 3, so links
  // in different slots stay distinguishable.
  for (int slot = 1; slot < kLinkSlots; ++slot)
    node->points.emplace_back(
        engine::NewUIObject("Point" + std::to_string(slot), at, {0, 0}, {0, kDetourTop - (slot - 1) * kDetourStep})
            ->transform());

  GameObject* content = engine::NewUIObject("Content", at, kNodeSize);
  engine::Transform* inside = content->transform();
  // SetScale acts on this child alone. Links and points are its siblings, so scaling a node
  // neither moves its anchors nor stretches its bars.
  node->container = inside;
  GameObject* border = PanelParts::NewPicture("Border", inside, kBorderSize, {0, kIconY}, kBorderColor)->gameObject();
  border->SetActive(false);
  node->border = border;
  node->weekIcon = PanelParts::NewPicture("Icon", inside, kIconSize, {0, kIconY}, Color::White());
  // Lock and clear marks are both built visible; SetInfo then sets the alpha of each from the
  // week's state.
  node->lockIcon = PanelParts::NewPicture("Lock", inside, kMarkSize, {32, kIconY + 32}, kLockColor);
  node->clearIcon = PanelParts::NewPicture("Clear", inside, kMarkSize, {-32, kIconY + 32}, kClearColor);
  node->weekName = engine::NewLabel("Name", inside, {kNodeSize.x + 20, 28}, {0, -62}, "", 16);
  return root;
}

WeekProgressionUI* WeekMapContent::BuildMap(engine::Transform* parent, Vec2 size, Vec2 at) {
  GameObject* root = engine::NewUIObject("Map", parent, size, at);
  auto* back = root->AddComponent<engine::Image>();
  back->color = kMapColor;
  root->AddComponent<engine::Mask>();
  auto* scroll = root->AddComponent<engine::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;

  GameObject* weeks = engine::NewUIObject("Weeks", root->transform(), {size.x, size.y});
  engine::RectTransform* strip = weeks->rectTransform();
  // Anchors and pivot sit on the left edge at mid-height, so when the fitter widens the strip it
  // grows to the right and the first node keeps its place.
  strip->set_anchorMin({0, 0.5f});
  strip->set_anchorMax({0, 0.5f});
  strip->set_pivot({0, 0.5f});
  auto* layout = weeks->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = kNodeSpacing;
  // The ends get the same 40 as the gaps: three nodes 130 wide need 40 + 3 * 130 + 2 * 40 + 40 =
  // 550, which already scrolls in a map 520 wide.
  layout->padding = {static_cast<int>(kNodeSpacing), static_cast<int>(kNodeSpacing), 0, 0};
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  // With control and expansion off, the layout only positions the nodes and leaves them at their
  // built size.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  weeks->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = strip;

  auto* map = root->AddComponent<WeekProgressionUI>();
  map->weekItemTemplate = NodeTemplate();
  map->weekContainer = weeks->transform();
  map->scrollRect = scroll;
  return map;
}
