#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine::LayoutRebuilder {
namespace {

bool HasLayoutWork(const LayoutTracker& tracker, const GameObject& go) {
  bool found = false;
  go.VisitTree(false, [&](const GameObject& g) {
    for (const LayoutTracker::Part& part : tracker.PartsOf(g))
      if (part.roles.controller && part.component) found = true;
    return !found;
  });
  return found;
}

// Children first: a group's sizes sum its children's.
void Calculate(const LayoutTracker& tracker, GameObject& go, int axis) {
  if (!go.activeInHierarchy()) return;
  for (auto& child : go.children()) Calculate(tracker, *child, axis);
  for (const LayoutTracker::Part& part : tracker.PartsOf(go)) {
    if (!part.roles.element || !part.live()) continue;
    if (axis == 0) part.roles.element->CalculateLayoutInputHorizontal();
    else part.roles.element->CalculateLayoutInputVertical();
  }
}

// Parents first: a child lays out inside the rectangle its parent set. On
// each object the self-sizing controllers run before the ones that place
// children, so children see the object's final size.
void Set(const LayoutTracker& tracker, GameObject& go, int axis) {
  if (!go.activeInHierarchy()) return;
  for (int pass = 0; pass < 2; ++pass)
    for (const LayoutTracker::Part& part : tracker.PartsOf(go)) {
      if (!part.roles.controller || part.roles.sizesItself != (pass == 0) || !part.live()) continue;
      if (axis == 0) part.roles.controller->SetLayoutHorizontal();
      else part.roles.controller->SetLayoutVertical();
    }
  for (size_t i = 0; i < go.children().size(); ++i) Set(tracker, *go.children()[i], axis);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->gameObject()) return;
  GameObject& go = *root->gameObject();
  const LayoutTracker& tracker = LayoutTracker::Current();
  if (!go.activeInHierarchy() || !HasLayoutWork(tracker, go)) return;
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(tracker, go, axis);
    Set(tracker, go, axis);
  }
}

}  // namespace engine::LayoutRebuilder
