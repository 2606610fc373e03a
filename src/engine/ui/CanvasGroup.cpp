/*
 * Combines the enabled groups from an object upwards into one Effect, starting from neutral
 * values.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Of(const GameObject* go) {
  Effect e;
  for (const GameObject* at = go; at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* g : at->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      // Tested after the inner loop, so other groups on the same object still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return e;
}

}  // namespace engine
