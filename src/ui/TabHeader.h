#pragma once
// TabHeader: one tab button, a two-state control. While active it shows
// listObjActive, hides objInActive and colours its label with the accent
// colour (GameConstants::maColor, read at each activation, so a colour
// replaced by remote configuration applies from the next one); while
// inactive it does the opposite with a white label.
//
// setActive(true) on an inactive header of a group first switches the whole
// group off (TabController::DisableAllTab), so exactly one header of the
// group is active afterwards; on an already active header it only re-applies
// its own visuals. Turning a header off never turns another on. A header
// without a group is a plain toggle. The visuals are applied on every call.
// Empty or destroyed object entries and an unset label are skipped.
//
// The group is the TabController on this object or, failing that, on the
// nearest object above it, found in Start (visuals do not change then). The
// header listens for no clicks: the owning screen wires its buttons to
// setActive and activates the first tab itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TabController;

class TabHeader : public engine::Component {
  ENGINE_COMPONENT(TabHeader)

 public:
  bool active = false;  // the value placed on the object is the starting state
  std::vector<engine::Ref<engine::GameObject>> listObjActive;  // shown while active
  engine::Ref<engine::GameObject> objInActive;                 // shown while inactive
  engine::Ref<engine::Text> text;                              // the caption; may be unset
  engine::Ref<TabController> controller;                       // the group, found in Start

  void setActive(bool value);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
