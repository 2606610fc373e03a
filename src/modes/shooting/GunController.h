#pragma once
// GunController: the shooting mode's gun. The newest one registers itself
// as `ins`, so `ins` is empty in every other mode; the HUD hides and shows
// its object around stage animations and end screens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GunController : public engine::Component {
  ENGINE_COMPONENT(GunController)

 public:
  static inline engine::Ref<GunController> ins;

  void Awake() override { ins = engine::Ref<GunController>(this); }
};
