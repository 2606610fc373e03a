#pragma once
// UIColliderDetector: a screen element with a 2D box that fires its trigger
// actions when a detector whose `myID` it listens for (otherIDs, exact and
// case-sensitive) begins to overlap it. The comparison itself is the
// UIColliderDetectorManager's pass, once per fixed step; see there.
//
// The detector registers with the manager in OnEnable and unregisters in
// OnDisable (also when destroyed); once the application has begun to quit
// the manager is not asked for and the call is skipped. Its box is looked up
// in Start. otherColliders (the partners it counts as overlapping) survives
// disabling and is changed only by the manager's pass.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/Collider.h"
#include "ui/DoTrigger.h"

class UIColliderDetector : public engine::Component {
  ENGINE_COMPONENT(UIColliderDetector)

 public:
  engine::Ref<engine::BoxCollider2D> boxCollider;  // found on the same object in Start
  std::vector<engine::Ref<DoTrigger>> triggers;     // empty: never fires, never records partners
  std::string myID;
  std::vector<std::string> otherIDs;
  std::vector<engine::Ref<UIColliderDetector>> otherColliders;

  // Fires every live entry of `triggers`, first to last.
  void OnTrigger();
  bool ListensFor(const std::string& id) const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
