/*
 * Builds the quit question as an object tree and gives the ExitGamePopup on the root its two
 * buttons and the part to switch. No click is bound in this builder.
 */
#include "app/scenes/ExitGamePopupView.h"

#include <string>

#include "app/ExitGamePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

using engine::Color;
using engine::GameObject;

namespace {

// The name is both the object's name and the visible caption, so changing one changes the other.
engine::Button* AddButton(GameObject* parent, const char* name, engine::Vec2 position, Color color) {
  return engine::NewButton(name, parent->transform(), {180, 70}, position, color, name, 30);
}

}  // namespace

ExitGamePopup* ExitGamePopupView::Build(engine::Transform* canvas) {
  GameObject* root = engine::NewUIObject("ExitGamePopup", canvas, {0, 0});
  root->rectTransform()->StretchToParent();
  auto* popup = root->AddComponent<ExitGamePopup>();

  GameObject* show = engine::NewUIObject("gShow", root->transform(), {0, 0});
  show->rectTransform()->StretchToParent();
  show->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};  // takes touches: the screen below waits

  GameObject* panel = engine::NewUIObject("Panel", show->transform(), {460, 260});
  panel->AddComponent<engine::Image>()->color = Color{0.16f, 0.14f, 0.24f, 1};
  engine::NewLabel("Question", panel->transform(), {420, 80}, {0, 60}, "Quit the game?", 34);

  // The buttons hang on the backdrop, not the panel, so their positions count from the screen's
  // centre. They are made after the panel and so draw over it; at y -60 and 70 high they span -95
  // to -25, above its lower edge at -130.
  popup->btnYes = AddButton(show, "Yes", kYesPosition, Color{0.7f, 0.25f, 0.3f, 1});
  popup->btnNo = AddButton(show, "No", kNoPosition, Color{0.25f, 0.45f, 0.7f, 1});
  popup->gShow = show;
  show->SetActive(false);
  return popup;
}
