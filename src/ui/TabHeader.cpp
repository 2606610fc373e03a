/*
 * Stores the tab's state and redraws its objects and label from it, after switching the group off
 * when the tab turns on.
 */
#include "ui/TabHeader.h"

#include "app/GameConstants.h"
#include "ui/TabController.h"

void TabHeader::setActive(bool value) {
  // Must come before the state is stored: the group pass also calls setActive(false) on this
  // header when listed, which would undo it.
  if (TabController* group = controller.get(); group && value && !active) group->DisableAllTab();
  active = value;
  for (const auto& ref : std::vector(listObjActive))
    if (engine::GameObject* object = ref.get()) object->SetActive(active);
  if (engine::GameObject* object = objInActive.get()) object->SetActive(!active);
  if (engine::Text* label = text.get()) label->color = active ? GameConstants::maColor : engine::Color::White();
}

void TabHeader::Start() { controller = GetComponentInParent<TabController>(); }

void TabHeader::RemapReferences(const engine::CloneMap& map) {
  for (auto& ref : listObjActive) map.Remap(ref);
  map.Remap(objInActive);
  map.Remap(text);
  map.Remap(controller);
}
