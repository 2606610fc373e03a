#include "ui/CommonPopupView.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/CommonPopup.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {


}  // namespace

void CommonPopupView::Build(Transform* canvas) {
  GameObject* root = engine::NewUIObject("CommonPopup", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<CommonPopup>();
  popup->iconNoWifi = engine::Resources::Load<engine::Sprite>(std::string(kNoNetworkSprite));

  GameObject* container = engine::NewUIObject("Container", root->transform(), {0, 0});
  container->rectTransform()->StretchToParent();
  container->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};  // takes touches: the screen below waits
  popup->container = container;  // Show and Hide switch it
  GameObject* panel = engine::NewUIObject("Panel", container->transform(), {520, 480});
  panel->AddComponent<engine::Image>()->color = Color{0.16f, 0.14f, 0.24f, 1};

  // Top to bottom, apart: the title (180..230), the icon (90..170), the
  // message (-75..75, five lines) and the row of buttons (-210..-150).
  popup->titleText = engine::NewLabel("Title", panel->transform(), {420, 50}, {0, 205}, "", 32);
  GameObject* icon = engine::NewUIObject("Icon", panel->transform(), {80, 80}, {0, 130});
  popup->icon = icon->AddComponent<engine::Image>();
  popup->icon->preserveAspect = true;
  popup->icon->raycastTarget = false;
  // Shown only with a picture (CommonPopup::SetIcon): a plain message has
  // no icon, not an empty white square.
  icon->SetActive(false);
  popup->messageText = engine::NewLabel("Message", panel->transform(), {480, 150}, {0, 0}, "", 22);

  // The shown buttons stand side by side, centred, whatever their number.
  GameObject* row = engine::NewUIObject("Buttons", panel->transform(), {512, 60}, {0, -180});
  auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
  line->spacing = 8;
  line->childAlignment = engine::TextAnchor::MiddleCenter;
  line->childControlWidth = line->childControlHeight = false;
  line->childForceExpandWidth = line->childForceExpandHeight = false;
  std::array<engine::Ref<engine::Button>*, 4> buttons{&popup->button1, &popup->button2, &popup->button3,
                                                      &popup->button4};
  std::array<engine::Ref<engine::Text>*, 4> captions{&popup->button1Text, &popup->button2Text, &popup->button3Text,
                                                     &popup->button4Text};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    engine::Button* button = engine::NewButton(name, row->transform(), {120, 60}, {}, PanelColours::kButton, "", 22);
    *buttons[i] = button;
    engine::Text* caption = button->GetComponentInChildren<engine::Text>();
    // Clear of the button's edges; a long caption ("Contact Us") draws smaller.
    caption->rectTransform()->set_sizeDelta({104, 60});
    *captions[i] = PanelParts::ShrinkToFit(caption, 14);
  }
  popup->buttonClose =
      engine::NewButton("Close", panel->transform(), {50, 50}, {235, 215}, PanelColours::kButton, "X", 24);
  container->SetActive(false);
}
