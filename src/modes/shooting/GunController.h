#pragma once
// GunController: the shooting mode's gun. The newest one registers itself
// as `ins`, so `ins` is empty in every other mode; the HUD hides and shows
// its object around stage animations and end screens. Each gun template
// ("guns/" + id, listed by GunsConfig) names its gun (`gunID`) and its
// visible model (`gunTrans`), which the gun panel shows.
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GunController : public engine::Component {
  ENGINE_COMPONENT(GunController)

 public:
  static inline engine::Ref<GunController> ins;

  std::string gunID;
  engine::Ref<engine::Transform> gunTrans;

  void Awake() override { ins = engine::Ref<GunController>(this); }
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(gunTrans); }
};
