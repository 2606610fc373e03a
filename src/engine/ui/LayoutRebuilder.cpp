#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::LayoutRebuilder {
namespace {

template <class T>
std::vector<T*> Active(const GameObject& go) {
  std::vector<T*> out;
  for (auto& c : go.components())
    if (c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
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
  for (ILayoutElement* e : Active<ILayoutElement>(go)) {
    if (axis == 0) e->CalculateLayoutInputHorizontal();
    else e->CalculateLayoutInputVertical();
  }
}

// Parents first: a child lays out inside the rectangle its parent set. On
// each object the self-sizing controllers run before the ones that place
// children, so children see the object's final size.
void Set(GameObject& go, int axis) {
  if (!go.activeInHierarchy()) return;
  auto controllers = Active<ILayoutController>(go);
  for (int pass = 0; pass < 2; ++pass)
    for (ILayoutController* c : controllers) {
      bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
      if (self != (pass == 0)) continue;
      if (axis == 0) c->SetLayoutHorizontal();
      else c->SetLayoutVertical();
    }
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
