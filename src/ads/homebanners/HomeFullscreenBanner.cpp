/*
 * Builds the banner as two sibling objects under the canvas: a holder that carries the BannerAds
 * component, and a panel with everything the player sees. The panel's pictures and caption are
 * stored in the component's fields, and its buttons call back into the component.
 */
#include "ads/homebanners/HomeFullscreenBanner.h"

#include <string>

#include "ads/BannerAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace HomeFullscreenBanner {

BannerAds* Build(engine::Transform* canvas) {
  engine::GameObject* holder = engine::NewUIObject("HomeFullscreenBannerAds", canvas, {0, 0}, {});
  auto* ads = holder->AddComponent<BannerAds>();
  ads->id = std::string(BannerAds::kHomeFullscreenId);

  engine::GameObject* panel = engine::NewUIObject(kPanelName, canvas, {0, 0}, {});
  panel->rectTransform()->StretchToParent();
  panel->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.85f};
  // BannerAds reaches the panel only through this reference, as the panel is not a child of its
  // own object.
  ads->gShow = engine::Ref<engine::GameObject>(panel);

  auto* background = engine::NewUIObject("Background", panel->transform(), {540, 960}, {})->AddComponent<engine::Image>();
  background->raycastTarget = false;
  // Only the object is switched off; imageBg still refers to it, so it can be filled and activated
  // later.
  background->gameObject()->SetActive(false);
  ads->imageBg = engine::Ref<engine::Image>(background);
  auto* picture = engine::NewUIObject("Image", panel->transform(), {440, 440}, {0, 80})->AddComponent<engine::Image>();
  picture->raycastTarget = false;
  ads->image = engine::Ref<engine::Image>(picture);
  ads->text = engine::Ref<engine::Text>(engine::NewLabel("Text", panel->transform(), {460, 80}, {0, -200}, "", 30));

  const engine::Color button{0.25f, 0.45f, 0.85f, 1};
  engine::NewButton("Open", panel->transform(), {220, 80}, {0, -300}, button, "Open", 28)
      ->onClick.AddPersistentListener("BannerAds.OnClick", ads, &BannerAds::OnClick);
  engine::Button* close = engine::NewButton("Close", panel->transform(), {80, 80}, {210, 400}, button, "X", 28);
  // The order of the two listeners matters: BannerAds.Close comes first, while the panel is still
  // active, and the panel is hidden after it.
  close->onClick.AddPersistentListener("BannerAds.Close", ads, &BannerAds::Close);
  close->onClick.AddPersistentListener("GameObject.SetActive", panel, &engine::GameObject::SetActive, false);
  // Deactivates the panel alone. Were the holder its child, BannerAds would stop with it.
  panel->SetActive(false);
  return ads;
}

}  // namespace HomeFullscreenBanner
