#pragma once
// ObjectPath: the path of names from an object's root down to it, "a/b/c",
// the form Find() takes, for messages that must name an object exactly.
#include <string>

namespace engine {

class GameObject;

std::string ObjectPath(const GameObject& object);

}  // namespace engine
