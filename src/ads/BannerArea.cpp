/*
 * Keeps a screen's bottom elements clear of the ad banner by polling one shared ratio. AddToScreen
 * builds the strip and collects the buttons to lift; Update then compares the ratio with the last
 * one applied, and Apply does the layout. As appliedRatio starts at -1, the first active frame
 * lays out even with no banner shown.
 */
#include "ads/BannerArea.h"

#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

float BannerArea::heightDevideWidth = 0;

namespace {

// Each world starts with no banner shown.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { BannerArea::heightDevideWidth = 0; });
  return true;
}();

}  // namespace

BannerArea* BannerArea::AddToScreen(engine::Transform* root) {
  engine::GameObject* strip = engine::NewUIObject("BannerArea", root, {0, kMarginUnits});
  engine::RectTransform* rect = strip->rectTransform();
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 0});
  rect->set_pivot({0.5f, 0});
  rect->set_anchoredPosition({0, 0});
  rect->set_sizeDelta({0, kMarginUnits});
  auto* area = strip->AddComponent<BannerArea>();
  for (engine::Button* button : root->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
    engine::RectTransform* buttonRect = button->gameObject()->rectTransform();
    // A top anchor of 0 means the button hangs wholly from the bottom edge; one stretched up the
    // screen is not listed.
    if (buttonRect && buttonRect->anchorMax().y == 0) area->listReposition.emplace_back(buttonRect);
  }
  return area;
}

void BannerArea::Awake() {
  // `ins` names the area that woke last; earlier ones keep working, since Update reads only the
  // static ratio.
  ins = engine::Ref<BannerArea>(this);
  transform()->SetAsLastSibling();
}

void BannerArea::RemapReferences(const engine::CloneMap& map) {
  for (auto& rect : listReposition) map.Remap(rect);
}

void BannerArea::Update() {
  // Exact: the value is copied, never computed here.
  if (appliedRatio == heightDevideWidth) return;
  appliedRatio = heightDevideWidth;
  Apply(appliedRatio);
}

// On a canvas 1080 wide, a ratio of 0.15 gives 162 + 10 = 172 units. Without a canvas only the
// margin is left.
float BannerArea::ReservedHeight(float ratio) const {
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  const engine::RectTransform* canvasRect = canvas ? canvas->gameObject()->rectTransform() : nullptr;
  const float canvasWidth = canvasRect ? canvasRect->rect().width : 0;
  return canvasWidth * ratio + kMarginUnits;
}

void BannerArea::Apply(float ratio) {
  const float reserved = ReservedHeight(ratio);
  if (engine::RectTransform* own = gameObject()->rectTransform())
    own->SetSizeWithCurrentAnchors(1, reserved - own->anchoredPosition().y);
  for (const auto& ref : listReposition) {
    engine::RectTransform* rect = ref.get();
    if (!rect) continue;
    // Assigned, not added, so repeated changes of the ratio don't pile up.
    rect->set_offsetMin({rect->offsetMin().x, reserved});
  }
}
