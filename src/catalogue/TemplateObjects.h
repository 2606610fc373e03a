#pragma once
// TemplateObjects: the "template object" of a Template. Object sources and
// the map delivery hand out a template's object rather than a copy: the
// caller instantiates it (a live copy, keeping the object's values) and may
// read its components first.
//
// The object is built once per template and world, inactive (so none of its
// hooks ever run), kept across scene changes, and reused until Release.
// Bundle templates are released with their bundle when it is unloaded with
// its objects (PrefabAssetKind); after that every Ref to the object or its
// components reads empty.
#include <memory>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace TemplateObjects {

// None for a null template.
engine::GameObject* Get(const std::shared_ptr<engine::Template>& tmpl);
// Destroys the template's object, if one was built.
void Release(const engine::Template& tmpl);

}  // namespace TemplateObjects
