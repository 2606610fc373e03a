#pragma once
// ColliderDetector: fires its trigger actions, in order, each time a 2D or
// 3D trigger contact begins with another collider whose own object (not a
// parent or child) carries a ColliderDetector whose myID this one listens
// for (otherIDs, exact and case-sensitive). The test is one-sided: two
// detectors that begin to touch may both fire, one, or neither. Every
// beginning of a contact fires; a contact that goes on or ends does nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/DoTrigger.h"

class ColliderDetector : public engine::Component {
  ENGINE_COMPONENT(ColliderDetector)

 public:
  std::vector<engine::Ref<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;

  void OnTriggerEnter2D(engine::Component& other) override;
  void OnTriggerEnter(engine::Component& other) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ContactBegan(engine::Component& other);
  void FireTriggers();
};
