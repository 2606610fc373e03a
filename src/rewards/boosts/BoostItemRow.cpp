/*
 * Builds the boost buttons in code from the table kOffers, one pass of the loop per entry. Each
 * pass creates the button, adds a BoostItem and hands it the type, label and mark that its Start
 * reads. From then on the BoostItem runs the button; the row keeps no references of its own.
 */
#include "rewards/boosts/BoostItemRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "rewards/boosts/BoostItem.h"
#include "rewards/boosts/BoostType.h"

namespace {

constexpr engine::Color kButtonColour{0.22f, 0.3f, 0.5f, 0.95f};
constexpr engine::Color kInUseColour{0.2f, 0.85f, 0.35f, 1};

struct Offer {
  BoostType type;
  const char* caption;
  // Whether the button gets an "Info" label; set for the types whose factor BoostItem::Start
  // writes.
  bool withInfo;
};

// The order here is the order from left to right. Width and positions follow from the number of
// entries, so a new offer needs only a new line.
constexpr Offer kOffers[] = {
    {BoostType::Health, "HP", true},         {BoostType::SpeedDown, "Slow", true}, {BoostType::SpeedUp, "Fast", true},
    {BoostType::GhostTap, "Ghost", false}, {BoostType::LuckyStar, "Star", false},
};

}  // namespace

engine::GameObject* BoostItemRow::Build(engine::Transform* parent, engine::Vec2 at) {
  // Five buttons have four gaps between their centres, plus half a button at each end: 108 * 4 +
  // 96 = 528.
  const float width = kSpacing * (std::size(kOffers) - 1) + kButtonSize.x;
  engine::GameObject* row = engine::NewUIObject("Boosts", parent, {width, kButtonSize.y}, at);
  // Centres the row on x = 0: the buttons stand at -216, -108, 0, 108 and 216.
  float x = -kSpacing * (std::size(kOffers) - 1) / 2;
  for (const Offer& offer : kOffers) {
    engine::Button* button = engine::NewButton(std::string(BoostTypeName(offer.type)), row->transform(), kButtonSize,
                                               {x, 0}, kButtonColour, offer.caption, 20);
    auto* item = button->gameObject()->AddComponent<BoostItem>();
    // Has to be set before the item starts, because Start picks the availability test, the factor
    // and the flag by it.
    item->boostType = offer.type;
    if (offer.withInfo) {
      engine::Text* info = engine::NewLabel("Info", button->transform(), {60, 22}, {22, -16}, "", 16);
      // The label lies over the button and must not catch the clicks meant for it.
      info->raycastTarget = false;
      item->txtInfo = info;
    }
    engine::GameObject* mark = engine::NewUIObject("InUse", button->transform(), {18, 18}, {-36, 17});
    auto* dot = mark->AddComponent<engine::Image>();
    dot->color = kInUseColour;
    dot->raycastTarget = false;
    // Hidden until BoostItem::Start shows it for a flag that is already on.
    mark->SetActive(false);
    item->gInUse = engine::Ref<engine::GameObject>(mark);
    x += kSpacing;
  }
  return row;
}
