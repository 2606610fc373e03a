#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

Canvas* NewCanvas(std::string name, RenderMode mode, int sortingOrder) {
  GameObject* go = GameObject::NewUI(std::move(name));
  auto* canvas = go->AddComponent<Canvas>();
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

}  // namespace engine
