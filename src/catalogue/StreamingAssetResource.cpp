/*
 * Loads a template object from a local bundle and ends through TemplateObjectDelivery. Run hands
 * the stored names to LoadFrom, which opens the bundle, picks an asset name and yields one result
 * or failure marker.
 */
#include "catalogue/StreamingAssetResource.h"

#include <memory>

#include "catalogue/AssetBundleCenter.h"
#include "catalogue/BundleAssetNames.h"
#include "catalogue/TemplateObjects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "util/DebugLog.h"
#include "util/FileHelper.h"

std::shared_ptr<StreamingAssetResource> StreamingAssetResource::Create(const std::string& fileName,
                                                                       std::string assetName) {
  return std::make_shared<StreamingAssetResource>(fileName.empty() ? std::string()
                                                                   : FileHelper::GetStreamingAssetPath(fileName),
                                                  std::move(assetName));
}

void StreamingAssetResource::Dispose() { DebugLog::Log("DISPOSE"); }

// Not a coroutine itself: it copies the members into the static LoadFrom, whose by-value
// parameters live in the routine's own frame. The routine therefore keeps working after this
// source is gone.
engine::Routine StreamingAssetResource::Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) {
  return LoadFrom(assetBundleName_, assetName_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

engine::Routine StreamingAssetResource::LoadFrom(std::string bundlePath, std::string assetName, Pick pick,
                                                 ObjectCallback onSuccess, FailureCallback onFailed) {
  if (bundlePath.empty()) {
    co_yield TemplateObjectDelivery::Failed(onFailed);
    co_return;
  }
  DebugLog::Log("START LOAD OBJECT FROM STREAMING ASSET: " + bundlePath);
  AssetBundleCenter* center = AssetBundleCenter::Instance();
  // A missing center is treated like a bundle that does not open: both reach the failure ending
  // below.
  auto bundle = center ? center->LoadLocalAssetBundle(bundlePath, true) : nullptr;
  if (!bundle) {
    co_yield TemplateObjectDelivery::Failed(onFailed);
    co_return;
  }
  engine::Log::Info(BundleAssetNames::Joined(*bundle));
  const std::string picked = BundleAssetNames::FirstContaining(*bundle, assetName);
  engine::Log::Info(picked);
  // No matching name and an asset that yields no object both become null here, which Delivered
  // turns into the failure ending.
  engine::GameObject* object =
      picked.empty() ? nullptr : TemplateObjects::Get(bundle->LoadAsset<engine::Template>(picked));
  co_yield TemplateObjectDelivery::Delivered(object, pick, onSuccess, onFailed);
}
