#pragma once
// ChangeMaterialColor: gives a shared material a colour drawn uniformly from
// `colors` (the shared random source), so every renderer using the material
// changes together. An empty list or no material does nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

class ChangeMaterialColor : public engine::Component {
  ENGINE_COMPONENT(ChangeMaterialColor)

 public:
  std::shared_ptr<engine::Material> targetMaterial;
  std::vector<engine::Color> colors;

  void ChangeColor();
};
