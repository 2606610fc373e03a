#pragma once
// BundleAssetNames: the name matching the object sources and the map
// delivery use on a bundle's asset list.
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
}

namespace BundleAssetNames {

// The asset names in the bundle's order, joined with ", ".
std::string Joined(const engine::AssetBundle& bundle);
// The first name, in the bundle's order, whose lower-case form contains the
// lower-case `part` ("IsTargetAsset"); "" when none does.
std::string FirstContaining(const engine::AssetBundle& bundle, std::string_view part);

}  // namespace BundleAssetNames
