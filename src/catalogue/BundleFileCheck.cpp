#include "catalogue/BundleFileCheck.h"

#include "engine/assets/AssetBundle.h"
#include "engine/log/Log.h"

bool BundleFileCheck::Opens(const std::string& file) {
  std::string error;
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Open(file, &error);
  if (!bundle) {
    engine::Log::Error("Downloaded file " + file + " is not an asset bundle: " + error);
    return false;
  }
  // Only opened to test it: the file is opened again once it is in place.
  bundle->Unload(false);
  return true;
}
