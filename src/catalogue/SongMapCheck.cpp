/*
 * Decides whether a bundle file holds a usable map by opening it, loading the map and asking the
 * isStage hook. Check wraps Inspect for downloads, adding the log lines and passing the verdict
 * out, while Inspect itself stays silent.
 */
#include "catalogue/SongMapCheck.h"

#include "catalogue/TemplateObjects.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

constexpr const char* kMapAssetPart = ".prefab";

// The game fills the hook in each world; a world without the game has none.
const bool kResetRegistered = [] {
  // Clears the hook on a static reset, so a function set for one world is not called in the next.
  engine::World::RegisterStaticReset([] { SongMapCheck::isStage = nullptr; });
  return true;
}();

}  // namespace

// The first matching name decides: when that asset does not load, the result is null and later
// ".prefab" names are not tried.
engine::GameObject* SongMapCheck::MapOf(engine::AssetBundle& bundle) {
  for (const std::string& name : bundle.GetAllAssetNames())
    if (name.find(kMapAssetPart) != std::string::npos)
      return TemplateObjects::Get(bundle.LoadAsset<engine::Template>(name));
  return nullptr;
}

SongMapCheck::Verdict SongMapCheck::Inspect(const std::string& file, std::string* why) {
  std::string error;
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Open(file, &error);
  if (!bundle) {
    if (why) *why = error;
    return Verdict::kNotABundle;
  }
  Verdict verdict = Verdict::kHoldsMap;
  if (engine::GameObject* map = MapOf(*bundle)) {
    // Has to run before the Unload below, which takes the map object with it.
    if (isStage && !isStage(*map)) {
      verdict = Verdict::kNoMap;
      if (why) *why = "its \"" + std::string(kMapAssetPart) + "\" asset is not a stage";
    }
  } else {
    verdict = Verdict::kNoMap;
    if (why) *why = "no \"" + std::string(kMapAssetPart) + "\" asset that loads";
  }
  // Opened only for the look: the objects built for it go with it.
  bundle->Unload(true);
  return verdict;
}

DownloadCheck SongMapCheck::Check(std::shared_ptr<Verdict> verdict) {
  // The verdict pointer is captured by value, keeping its target alive until the check runs, which
  // may be after the caller has returned.
  return DownloadCheck{[verdict](const std::string& file) {
    std::string why;
    const Verdict found = Inspect(file, &why);
    if (verdict) *verdict = found;
    if (found == Verdict::kNotABundle)
      engine::Log::Error("Downloaded file " + file + " is not an asset bundle: " + why);
    if (found == Verdict::kNoMap) engine::Log::Error("Downloaded file " + file + " holds no map: " + why);
    return found == Verdict::kHoldsMap;
  }};
}
