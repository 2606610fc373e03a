#pragma once
// ToastHolder: the place in a screen's canvas where toasts show; toasts
// become its children. `Instance` is the holder created last, replacing any
// earlier one, and is never cleared: once its object is destroyed (its scene
// unloaded) the Ref reads empty, so a screen without a holder of its own
// shows no toasts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ToastHolder : public engine::Component {
  ENGINE_COMPONENT(ToastHolder)

 public:
  static inline engine::Ref<ToastHolder> Instance;

  void Awake() override;
};
