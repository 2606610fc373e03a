#pragma once
// CustomerSupportButton: the entry to the support screen. At its start it
// shows its object while cloud calls are on ("ISCLLAPI" 1 or more) and
// hides it otherwise. Open (its button's binding) activates `screen`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CustomerSupportButton : public engine::Component {
  ENGINE_COMPONENT(CustomerSupportButton)

 public:
  engine::Ref<engine::GameObject> screen;

  void Start() override;
  void Open();

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(screen); }
};
