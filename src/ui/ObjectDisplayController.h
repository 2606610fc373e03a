#pragma once
// ObjectDisplayController: shows or hides its own object together with two
// lists of other objects. Show activates its object, then every object of
// listObjectsEnable, then deactivates every object of listObjectsDisable;
// Hide does the opposite in the same order, also when its own object is
// already inactive. The second list is handled last, so an object in both
// lists ends inactive after Show and active after Hide. Empty or destroyed
// entries are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ObjectDisplayController : public engine::Component {
  ENGINE_COMPONENT(ObjectDisplayController)

 public:
  std::vector<engine::Ref<engine::GameObject>> listObjectsEnable;   // shown by Show, hidden by Hide
  std::vector<engine::Ref<engine::GameObject>> listObjectsDisable;  // hidden by Show, shown by Hide

  void Show();
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Apply(bool show);
};
