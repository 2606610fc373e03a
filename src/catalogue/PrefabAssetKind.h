#pragma once
// PrefabAssetKind: the bundle asset kind "prefab", an object tree described
// in JSON, so downloaded bundles and asset packs can carry stage maps and
// skins:
//
//   { "name": "song2",
//     "components": [ { "type": "MapData" } ],
//     "children": [ { "name": "Background", "components": [] } ] }
//
// It decodes to an engine::Template (bundle->LoadAsset<engine::Template>)
// whose builder makes that tree; TemplateObjects gives its template object.
// "name" defaults to the asset's file name without extension. A component
// "type" must have been registered with RegisterComponent; the maker adds
// the component to the object and reads the entry's other members as it
// sees fit. A member may name another asset of the same bundle (a stage's
// charts): the maker reads it as text through `neighbours`, which gives null
// with a warning when the bundle has no such asset or is unloaded by then.
// An unknown type, a malformed tree or text that is not JSON fails the
// decode (the bundle load then gives none, with the reason).
//
// Unloading the bundle with its objects releases the template's object.
//
// The kind is registered per world (the engine resets asset kinds for each
// new World): call Register after the world exists. Component makers are
// kept for the process.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class TextAsset;
}  // namespace engine

namespace PrefabAssetKind {

constexpr const char* kKind = "prefab";

// Another asset of the prefab's bundle, by name, as text.
using NeighbourText = std::function<std::shared_ptr<engine::TextAsset>(const std::string& name)>;
using ComponentMaker =
    std::function<void(engine::GameObject& object, const nlohmann::json& entry, const NeighbourText& neighbours)>;

void RegisterComponent(const std::string& type, ComponentMaker maker);
void Register();

}  // namespace PrefabAssetKind
