/*
 * Searches and lists a bundle's asset names, relying on the order in which the bundle reports
 * them.
 */
#include "catalogue/BundleAssetNames.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetNames.h"

namespace BundleAssetNames {

std::string Joined(const engine::AssetBundle& bundle) {
  std::string out;
  for (const std::string& name : bundle.GetAllAssetNames()) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// Returns the name in its original case, ready for LoadAsset; an empty `part` matches the first
// name.
std::string FirstContaining(const engine::AssetBundle& bundle, std::string_view part) {
  const std::string wanted = engine::ToLowerAscii(part);
  for (const std::string& name : bundle.GetAllAssetNames())
    if (engine::ToLowerAscii(name).find(wanted) != std::string::npos) return name;
  return {};
}

}  // namespace BundleAssetNames
