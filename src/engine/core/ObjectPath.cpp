/*
 * Builds an object's path by walking up its parents and putting each name in front.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

}  // namespace engine
