/*
 * Gathers the tab headers below the object and switches them all off on request.
 */
#include "ui/TabController.h"

#include "engine/core/GameObject.h"
#include "ui/TabHeader.h"

void TabController::DisableAllTab() {
  // Covers a call made before Start; a list already filled by other code is kept.
  if (!collected_ && headers.empty()) CollectHeaders();
  // A copy: switching a header may run code that edits the list.
  for (const auto& ref : std::vector(headers))
    if (TabHeader* header = ref.get()) header->setActive(false);
}

void TabController::Start() { CollectHeaders(); }

void TabController::CollectHeaders() {
  // Emptied first so that collecting again does not list headers twice.
  headers.clear();
  for (TabHeader* header : gameObject()->GetComponentsInChildren<TabHeader>(true)) headers.emplace_back(header);
  collected_ = true;
}

void TabController::RemapReferences(const engine::CloneMap& map) {
  for (auto& ref : headers) map.Remap(ref);
}
