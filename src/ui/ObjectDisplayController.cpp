/*
 * Show and Hide share one path, Apply, with opposite flags; SetAll passes a flag to each object
 * still alive in a list.
 */
#include "ui/ObjectDisplayController.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& ref : objects)
    if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

}  // namespace

void ObjectDisplayController::Show() { Apply(true); }

void ObjectDisplayController::Hide() { Apply(false); }

void ObjectDisplayController::Apply(bool show) {
  // Copies: activating an object may run code that edits the lists.
  const auto enableList = listObjectsEnable;
  // Both copies are taken before the first SetActive, since switching the own object can already
  // run such code. The references are resolved only at use, so an object destroyed in between is
  // skipped.
  const auto disableList = listObjectsDisable;
  gameObject()->SetActive(show);
  SetAll(enableList, show);
  SetAll(disableList, !show);
}

void ObjectDisplayController::RemapReferences(const engine::CloneMap& map) {
  for (auto& ref : listObjectsEnable) map.Remap(ref);
  for (auto& ref : listObjectsDisable) map.Remap(ref);
}
