/*
 * Assembles the pieces of a popup that opens over a song list: root, dimming container, title and
 * buttons in fixed sizes, and last its slot among the canvas's children, which decides what draws
 * over it.
 */
#include "select/SongListPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

engine::GameObject* SongListPopup::NewRoot(const std::string& name, engine::Transform* canvas) {
  return engine::NewUIObject(name, canvas, {540, 960});
}

engine::GameObject* SongListPopup::NewContainer(engine::GameObject& root, const std::string& title) {
  engine::GameObject* container = engine::NewUIObject("Container", root.transform(), {540, 960});
  container->AddComponent<engine::Image>()->color = kPanelColour;
  engine::NewLabel("Title", container->transform(), {480, 50}, {0, 260}, title, 26);
  return container;
}

engine::Button* SongListPopup::NewPlayButton(engine::Transform* container, engine::Vec2 at) {
  return engine::NewButton("Play", container, {200, 70}, at, kButtonColour, "Play", 26);
}

engine::Button* SongListPopup::NewCloseButton(engine::Transform* container, engine::Vec2 at) {
  return engine::NewButton("Close", container, {70, 70}, at, kButtonColour, "X", 26);
}

void SongListPopup::AddBelowToasts(const std::function<engine::Transform*(engine::Transform* canvas)>& build) {
  engine::GameObject* toasts = engine::Find("Canvas/Toasts");
  if (!toasts) return;
  // Built under the toasts' own parent, because sibling indices order only children of the same
  // parent.
  engine::Transform* popup = build(toasts->transform()->parent());
  // A popup appended last takes the toasts' index and pushes them up: with toasts at 12, it lands
  // on 12 and they move to 13, still drawn over it.
  if (popup) popup->SetSiblingIndex(toasts->transform()->GetSiblingIndex());
}
