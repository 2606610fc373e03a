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
// sees fit. An unknown type, a malformed tree or text that is not JSON
// fails the decode (the bundle load then gives none, with the reason).
//
// Unloading the bundle with its objects releases the template's object.
//
// The kind is registered per world (the engine resets asset kinds for each
// new World): call Register after the world exists. Component makers are
// kept for the process.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace PrefabAssetKind {

constexpr const char* kKind = "prefab";

using ComponentMaker = std::function<void(engine::GameObject& object, const nlohmann::json& entry)>;

void RegisterComponent(const std::string& type, ComponentMaker maker);
void Register();

}  // namespace PrefabAssetKind
