/*
 * Builds the message box as an object tree and stores its parts in the fields of the CommonPopup
 * on the root. That component sits above the container it switches, so hiding the box leaves the
 * component's own object active. The four buttons come from one loop that fills the fields through
 * two parallel arrays.
 */
#include "app/scenes/CommonPopupView.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/CommonPopup.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr Color kButtonColour = ScreenCanvas::kButtonColour;

}  // namespace

void CommonPopupView::Build(Transform* canvas) {
  // Centres 130 apart with buttons 120 wide leave gaps of 10. The outer edges lie at -255 and 255,
  // inside the panel's half width of 260.
  static constexpr std::array<float, 4> kButtonX{-195, -65, 65, 195};
  GameObject* root = engine::NewUIObject("CommonPopup", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<CommonPopup>();

  GameObject* container = engine::NewUIObject("Container", root->transform(), {0, 0});
  container->rectTransform()->StretchToParent();
  container->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};  // takes touches: the screen below waits
  popup->container = container;  // Show and Hide switch it
  GameObject* panel = engine::NewUIObject("Panel", container->transform(), {520, 420});
  panel->AddComponent<engine::Image>()->color = Color{0.16f, 0.14f, 0.24f, 1};

  popup->titleText = engine::NewLabel("Title", panel->transform(), {480, 50}, {0, 170}, "", 32);
  popup->messageText = engine::NewLabel("Message", panel->transform(), {480, 180}, {0, 40}, "", 22);
  GameObject* icon = engine::NewUIObject("Icon", panel->transform(), {80, 80}, {0, 120});
  popup->icon = icon->AddComponent<engine::Image>();
  popup->icon->preserveAspect = true;
  popup->icon->raycastTarget = false;

  // These point at the popup's own Ref fields, so assigning through them in the loop fills the
  // popup itself. Both arrays must keep the same order, or a caption would be written on another
  // button.
  std::array<engine::Ref<engine::Button>*, 4> buttons{&popup->button1, &popup->button2, &popup->button3,
                                                      &popup->button4};
  std::array<engine::Ref<engine::Text>*, 4> captions{&popup->button1Text, &popup->button2Text, &popup->button3Text,
                                                     &popup->button4Text};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    engine::Button* button = engine::NewButton(name, panel->transform(), {120, 60}, {kButtonX[i], -150}, kButtonColour, "", 22);
    *buttons[i] = button;
    // The button is made with an empty caption, and its label is fetched here to be narrowed: 104
    // in a width of 120 leaves 8 on each side.
    engine::Text* caption = button->GetComponentInChildren<engine::Text>();
    // Clear of the button's edges; a long caption ("Contact Us") draws smaller.
    caption->rectTransform()->set_sizeDelta({104, 60});
    *captions[i] = PanelParts::ShrinkToFit(caption, 14);
  }
  // Centred at (235, 185) with a size of 50, it ends at 260 and 210, exactly in the top right
  // corner of the 520 by 420 panel.
  popup->buttonClose = engine::NewButton("Close", panel->transform(), {50, 50}, {235, 185}, kButtonColour, "X", 24);
  container->SetActive(false);
}
