/*
 * Builds the cloud banner items in code and hands them to one controller. Each builder makes a
 * panel, adds picture loaders, a caption and buttons as its children, and stores references to
 * them in the item's fields; Build then stores the finished items in the controller. The items are
 * left inactive, so none shows until other code activates it. The support screen has to exist
 * before Build runs, because its placement is looked up by name under the canvas.
 */
#include "ads/cloudbanners/CloudAdsBannersView.h"

#include <string>

#include "ads/cloudbanners/CloudAdsBannerController.h"
#include "ads/cloudbanners/CloudAdsBannerItemController.h"
#include "ads/cloudbanners/ForceUpdateCloudBannerItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "util/ImageLoader.h"

namespace CloudAdsBannersView {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Color kPanelColour{0.05f, 0.05f, 0.12f, 0.92f};
constexpr Color kButtonColour{0.25f, 0.45f, 0.85f, 1};

// The picture and its loader sit on the same object, and rawImage tells the loader which picture
// to fill. The picture takes no touches, so a tap on it is left to the panel beneath.
ImageLoader* NewLoader(const char* name, Transform* parent, Vec2 size, Vec2 position) {
  GameObject* object = engine::NewUIObject(name, parent, size, position);
  auto* picture = object->AddComponent<engine::RawImage>();
  picture->raycastTarget = false;
  auto* loader = object->AddComponent<ImageLoader>();
  loader->rawImage = engine::Ref<engine::RawImage>(picture);
  return loader;
}

// An item's object: a panel that takes the touches on it (full-screen ones
// keep them from the screen below).
template <class Item>
Item* NewItem(const char* name, Transform* parent, Vec2 size, Vec2 position, bool fullScreen) {
  GameObject* object = engine::NewUIObject(name, parent, size, position);
  // Stretching makes the size passed in irrelevant, which is why the full-screen builders pass {0,
  // 0}.
  if (fullScreen) object->rectTransform()->StretchToParent();
  object->AddComponent<engine::Image>()->color = kPanelColour;
  return object->AddComponent<Item>();
}

// Every placement is bound to the base item's OnClick, which is not virtual. What differs per kind
// of banner comes from the banner's own OnClick, so a new placement needs no click code of its
// own.
void BindClick(CloudAdsBannerItemController* item, Transform* parent, Vec2 size, Vec2 position, const char* caption) {
  engine::NewButton("Button", parent, size, position, kButtonColour, caption, 26)
      ->onClick.AddPersistentListener("CloudAdsBannerItemController.OnClick", item, &CloudAdsBannerItemController::OnClick);
}

// The only builder that sets backgroundLoader. Positions are centres, so from top to bottom the
// icon covers 290 to -70, the caption -100 to -220 and the button -250 to -330; a taller caption
// has 30 units to spare on either side.
CloudAdsBannerItemController* BuildFullScreen(Transform* canvas) {
  auto* item = NewItem<FullscreenAdsBannerItemController>(kFullScreenName, canvas, {0, 0}, {}, true);
  Transform* t = item->transform();
  item->backgroundLoader = engine::Ref<ImageLoader>(NewLoader("Background", t, {540, 960}, {}));
  item->iconLoader = engine::Ref<ImageLoader>(NewLoader("Icon", t, {360, 360}, {0, 110}));
  item->content = engine::Ref<engine::Text>(engine::NewLabel("Content", t, {460, 120}, {0, -160}, "", 28));
  BindClick(item, t, {240, 80}, {0, -290}, "Play");
  engine::Button* close = engine::NewButton("Close", t, {80, 80}, {210, 400}, kButtonColour, "X", 28);
  // Binds the argument false, so a tap on Close deactivates the whole item and not just the
  // button. The object is kept rather than destroyed, and can be activated again with its list and
  // index intact.
  close->onClick.AddPersistentListener("GameObject.SetActive", item->gameObject(), &GameObject::SetActive, false);
  item->gameObject()->SetActive(false);
  return item;
}

// The only builder that sets btnNext and btnPrev, so only this placement can be stepped by hand.
// The row reaches from -245 to 245 in a panel 500 wide, which leaves 5 units at each edge;
// widening one part means moving the others.
CloudAdsBannerItemController* BuildHome(Transform* canvas) {
  auto* item = NewItem<HomeAdsBannerItemController>(kHomeBannerName, canvas, kHomeBannerSize, kHomeBannerPosition, false);
  Transform* t = item->transform();
  // Left to right with gaps between: < (-245..-195), the icon (-185..-85),
  // the caption (-75..95), Go (105..185), > (195..245).
  item->iconLoader = engine::Ref<ImageLoader>(NewLoader("Icon", t, {100, 100}, {-135, 0}));
  item->content = engine::Ref<engine::Text>(engine::NewLabel("Content", t, {170, 100}, {10, 0}, "", 22));
  item->btnNext = engine::Ref<engine::Button>(engine::NewButton("Next", t, {50, 100}, {220, 0}, kButtonColour, ">", 28));
  item->btnPrev = engine::Ref<engine::Button>(engine::NewButton("Prev", t, {50, 100}, {-220, 0}, kButtonColour, "<", 28));
  BindClick(item, t, {80, 50}, {145, 0}, "Go");
  item->gameObject()->SetActive(false);
  return item;
}

// Sets neither backgroundLoader nor the step buttons, so those references stay empty. It also adds
// no Close button: the panel covers the screen and takes its touches, so adding one would change
// what the panel enforces.
CloudAdsBannerItemController* BuildForceUpdate(Transform* canvas) {
  auto* item = NewItem<ForceUpdateCloudBannerItemController>(kForceUpdateName, canvas, {0, 0}, {}, true);
  Transform* t = item->transform();
  item->iconLoader = engine::Ref<ImageLoader>(NewLoader("Icon", t, {240, 240}, {0, 160}));
  item->content = engine::Ref<engine::Text>(engine::NewLabel("Content", t, {460, 160}, {0, -60}, "", 28));
  BindClick(item, t, {260, 90}, {0, -230}, "Update");
  item->gameObject()->SetActive(false);
  return item;
}

// Inside the support screen, below its buttons; without one the placement
// is simply missing.
CloudAdsBannerItemController* BuildSupport(Transform* canvas) {
  // The name must match the support screen's object exactly. When it is not found the null travels
  // through Build into supportAdsBanner, so users of that field have to allow for an empty
  // reference.
  Transform* screen = canvas->Find("CustomerSupport");
  if (!screen) return nullptr;
  // Parented to the support screen rather than the canvas, so the banner is visible only while
  // both the screen and the item itself are active. Across its 480 units lie the icon (-230 to
  // -130), the caption (-130 to 110) and the button (135 to 225).
  auto* item = NewItem<SupportAdsBannerItemController>("SupportCloudBanner", screen, {480, 120}, kSupportBannerPosition, false);
  Transform* t = item->transform();
  item->iconLoader = engine::Ref<ImageLoader>(NewLoader("Icon", t, {100, 100}, {-180, 0}));
  item->content = engine::Ref<engine::Text>(engine::NewLabel("Content", t, {240, 100}, {-10, 0}, "", 22));
  BindClick(item, t, {90, 60}, {180, 0}, "Go");
  item->gameObject()->SetActive(false);
  return item;
}

}  // namespace

// The controller gets an object of its own that stays active, so it does not depend on any item
// being shown. The order of the calls sets the order of the canvas's children: the full-screen
// banner comes after the home banner, and the force-update panel after both.
CloudAdsBannerController* Build(Transform* canvas) {
  auto* controller = engine::NewUIObject("CloudAdsBanners", canvas, {0, 0})->AddComponent<CloudAdsBannerController>();
  controller->supportAdsBanner = engine::Ref<CloudAdsBannerItemController>(BuildSupport(canvas));
  controller->homeAdsBanner = engine::Ref<CloudAdsBannerItemController>(BuildHome(canvas));
  controller->fullScreenAdsBanner = engine::Ref<CloudAdsBannerItemController>(BuildFullScreen(canvas));
  controller->forceUpdateBanner = engine::Ref<CloudAdsBannerItemController>(BuildForceUpdate(canvas));
  return controller;
}

}  // namespace CloudAdsBannersView
