/*
 * Builds UI objects in code from a few layered helpers: NewLabel and NewButton start from
 * NewUIObject, which sets size and position, and NewButton adds its caption through NewLabel. Each
 * returns the object or the component just made, already set up.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

Canvas* NewCanvas(std::string name, RenderMode mode, int sortingOrder) {
  GameObject* go = GameObject::NewUI(std::move(name));
  auto* canvas = go->AddComponent<Canvas>();
  // Set after the component exists; UISystem reads both again whenever it fits or sorts canvases,
  // so later changes count too.
  canvas->renderMode = mode;
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<CanvasScaler>();
  go->AddComponent<GraphicRaycaster>();
  return canvas;
}

GameObject* NewUIObject(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition) {
  GameObject* go = GameObject::NewUI(std::move(name), parent);
  RectTransform* rt = go->rectTransform();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(anchoredPosition);
  return go;
}

Text* NewLabel(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition, std::string text, int fontSize) {
  auto* label = NewUIObject(std::move(name), parent, size, anchoredPosition)->AddComponent<Text>(std::move(text));
  label->font = Font::Default();
  label->fontSize = fontSize;
  label->color = Color::White();
  label->alignment = TextAnchor::MiddleCenter;
  // Hit tests go from the top down, and a child lies above its parent's Image; as a target the
  // label would take the button's taps.
  label->raycastTarget = false;
  return label;
}

Button* NewButton(std::string name, Transform* parent, Vec2 size, Vec2 anchoredPosition, Color color,
                  std::string caption, int fontSize) {
  GameObject* go = NewUIObject(std::move(name), parent, size, anchoredPosition);
  go->AddComponent<Image>()->color = color;
  auto* button = go->AddComponent<Button>();
  // The size is copied here, so a later resize of the button does not resize its label.
  NewLabel("Label", go->transform(), size, {}, std::move(caption), fontSize);
  return button;
}

}  // namespace engine
