#pragma once
// Material: drawing settings that several renderers share through one
// shared_ptr. Changing a shared material's colour changes every renderer that
// uses it at once. A renderer's final tint is material colour * own colour.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(Color c, std::string materialName = {}) : name(std::move(materialName)), color(c) {}

  std::string name;
  Color color = Color::White();
  BlendMode blendMode = BlendMode::Alpha;

  static std::shared_ptr<Material> Create(Color c = Color::White(), std::string materialName = {}) {
    return std::make_shared<Material>(c, std::move(materialName));
  }
};

}  // namespace engine
