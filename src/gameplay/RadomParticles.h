#pragma once
// RadomParticles: when its object is created, switches on one of `gos`,
// drawn uniformly from the shared random source; the others stay as they
// are. An empty list is stage data in error: one warning, nothing switched.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class RadomParticles : public engine::Component {
  ENGINE_COMPONENT(RadomParticles)

 public:
  std::vector<engine::Ref<engine::GameObject>> gos;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
