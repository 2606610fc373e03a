#pragma once
// CustomObjectResource: a cosmetic scene object kept as a template at a
// folder + its id; the custom health bar is "healthbars/items/" + the
// profile's health-bar id. Its load routine is the object loader chain's:
// it yields an ObjectLoadResult holding the template object (the caller
// makes its copy), or a LoadYieldMarker when the template is missing. An id
// that fails SafeFileId::IsSafe is never looked up and counts as missing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class CustomObjectResource {
 public:
  static constexpr std::string_view kHealthBarFolder = "healthbars/items/";

  CustomObjectResource(std::string folder, std::string id) : folder_(std::move(folder)), id_(std::move(id)) {}
  static CustomObjectResource HealthBar(std::string id) { return {std::string(kHealthBarFolder), std::move(id)}; }

  // The template path, empty for an unsafe id.
  std::string ResourcePath() const;
  engine::Routine LoadRoutine(engine::Component* host) const;

 private:
  std::string folder_;
  std::string id_;
};
