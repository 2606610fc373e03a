#include "catalogue/StreamingAssetResource.h"

#include <memory>

#include "catalogue/AssetBundleCenter.h"
#include "catalogue/BundleAssetNames.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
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

engine::Routine StreamingAssetResource::LoadObject(std::function<void(engine::GameObject*)> onSuccess,
                                                   FailureCallback onFailed) {
  ObjectCallback success;
  if (onSuccess) success = [onSuccess](engine::Object* o) { onSuccess(dynamic_cast<engine::GameObject*>(o)); };
  return Run(assetBundleName_, assetName_, nullptr, std::move(success), std::move(onFailed));
}

engine::Routine StreamingAssetResource::LoadComponent(ComponentQuery query, ObjectCallback onSuccess,
                                                      FailureCallback onFailed) {
  auto pick = [query](engine::GameObject& object) -> engine::Object* { return query.pick(object); };
  return Run(assetBundleName_, assetName_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

engine::Routine StreamingAssetResource::Run(std::string bundlePath, std::string assetName,
                                            std::function<engine::Object*(engine::GameObject&)> pick,
                                            ObjectCallback onSuccess, FailureCallback onFailed) {
  auto fail = [&] {
    if (onFailed) onFailed();
  };
  if (bundlePath.empty()) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  DebugLog::Log("START LOAD OBJECT FROM STREAMING ASSET: " + bundlePath);
  AssetBundleCenter* center = AssetBundleCenter::Instance();
  auto bundle = center ? center->LoadLocalAssetBundle(bundlePath, true) : nullptr;
  if (!bundle) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  engine::Log::Info(BundleAssetNames::Joined(*bundle));
  const std::string picked = BundleAssetNames::FirstContaining(*bundle, assetName);
  engine::Log::Info(picked);
  engine::GameObject* object =
      picked.empty() ? nullptr : TemplateObjects::Get(bundle->LoadAsset<engine::Template>(picked));
  if (!object) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  engine::Object* value = pick ? pick(*object) : object;
  if (onSuccess) onSuccess(value);
  co_yield std::make_shared<ObjectLoadResult>(value);
}
