#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::LayoutRebuilder {
namespace {

// Calls visit(T&) for the object's active and enabled components of type T
// (the layout interfaces), in order.
template <class T, class Visit>
void ForEachActive(const GameObject& go, Visit&& visit) {
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* t = dynamic_cast<T*>(c)) visit(*t);
  }
}

bool HasLayoutWork(const GameObject& go) {
  bool found = false;
  go.VisitTree(false, [&](const GameObject& g) {
    for (auto& c : g.components())
      if (dynamic_cast<ILayoutController*>(c.get())) found = true;
    return !found;
  });
  return found;
}

// Children first: a group's sizes sum its children's.
void Calculate(GameObject& go, int axis) {
  if (!go.activeInHierarchy()) return;
  for (auto& child : go.children()) Calculate(*child, axis);
  ForEachActive<ILayoutElement>(go, [axis](ILayoutElement& e) {
    if (axis == 0) e.CalculateLayoutInputHorizontal();
    else e.CalculateLayoutInputVertical();
  });
}

// Parents first: a child lays out inside the rectangle its parent set. On
// each object the self-sizing controllers run before the ones that place
// children, so children see the object's final size.
void Set(GameObject& go, int axis) {
  if (!go.activeInHierarchy()) return;
  for (int pass = 0; pass < 2; ++pass)
    ForEachActive<ILayoutController>(go, [&](ILayoutController& c) {
      bool self = dynamic_cast<ILayoutSelfController*>(&c) != nullptr;
      if (self != (pass == 0)) return;
      if (axis == 0) c.SetLayoutHorizontal();
      else c.SetLayoutVertical();
    });
  for (size_t i = 0; i < go.children().size(); ++i) Set(*go.children()[i], axis);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->gameObject()) return;
  GameObject& go = *root->gameObject();
  if (!go.activeInHierarchy() || !HasLayoutWork(go)) return;
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(go, axis);
    Set(go, axis);
  }
}

}  // namespace engine::LayoutRebuilder
