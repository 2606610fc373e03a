#pragma once
// TapAreaGroupButton: the two groups of on-screen lane buttons of a play
// screen, one for lanes 0 and 1 (left), one for lanes 2 and 3 (right). The
// game controller shows a group while paired notes of its lanes pass a band
// of the screen (CheckAndUpdateTapAreaButtonGroup).
//
// `ins` is the instance created last in the current world: it takes the
// place when it is created (Awake) and hides both groups then.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TapAreaGroupButton : public engine::Component {
  ENGINE_COMPONENT(TapAreaGroupButton)

 public:
  static inline engine::Ref<TapAreaGroupButton> ins;

  engine::Ref<engine::GameObject> groupButtonLeft;
  engine::Ref<engine::GameObject> groupButtonRight;

  void Awake() override;
  void SetGroupLeftActive(bool active);
  void SetGroupRightActive(bool active);
  void RemapReferences(const engine::CloneMap& map) override;
};
