#include "catalogue/AssetPackBundleResource.h"

#include <memory>

#include "app/GameConstants.h"
#include "catalogue/BundleAssetNames.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "catalogue/TemplateObjects.h"
#include "engine/core/Template.h"
#include "engine/assets/AssetPackService.h"
#include "engine/log/Log.h"

engine::Routine AssetPackBundleResource::LoadObject(std::function<void(engine::GameObject*)> onSuccess,
                                                    FailureCallback onFailed) {
  ObjectCallback success;
  if (onSuccess) success = [onSuccess](engine::Object* o) { onSuccess(dynamic_cast<engine::GameObject*>(o)); };
  return Run(assetBundleName_, assetName_, nullptr, std::move(success), std::move(onFailed));
}

engine::Routine AssetPackBundleResource::LoadComponent(ComponentQuery query, ObjectCallback onSuccess,
                                                       FailureCallback onFailed) {
  auto pick = [query](engine::GameObject& object) -> engine::Object* { return query.pick(object); };
  return Run(assetBundleName_, assetName_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

engine::Routine AssetPackBundleResource::Run(std::string bundleName, std::string assetName,
                                             std::function<engine::Object*(engine::GameObject&)> pick,
                                             ObjectCallback onSuccess, FailureCallback onFailed) {
  auto fail = [&] {
    if (onFailed) onFailed();
  };
  if (bundleName.empty() || assetName.empty() || GameConstants::EGABL == 0) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  engine::AssetPackService& service = engine::AssetPackService::Get();
  std::shared_ptr<engine::AssetPackRequest> request = service.RetrievePack(bundleName);
  while (!request->isDone()) {
    if (request->status() == engine::AssetPackStatus::WaitingForWifi) {
      auto confirmation = engine::AssetPackService::Get().RequestCellularDataConfirmation();
      co_await confirmation;
      if (!confirmation->allowed()) {
        request->Cancel();
        fail();
        co_yield std::make_shared<LoadYieldMarker>();
        co_return;
      }
      // Accepted: back to polling from the next frame, when the service
      // has moved on, so the dialog is not asked again for the same wait.
      co_await engine::NextFrame{};
      continue;
    }
    co_await engine::NextFrame{};
  }
  if (GameConstants::GABDG >= 1) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  co_await engine::NextFrame{};
  auto bundle = request->assetBundle();
  if (!request->isDone() || request->error() != engine::AssetPackError::None || !bundle || !bundle->isLoaded()) {
    engine::Log::Error("Couldn't load pack " + bundleName + " : " + assetName);
    request->Cancel();
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  const std::string picked = BundleAssetNames::FirstContaining(*bundle, assetName);
  engine::GameObject* object =
      picked.empty() ? nullptr : TemplateObjects::Get(bundle->LoadAsset<engine::Template>(picked));
  engine::Object* value = object && pick ? pick(*object) : object;
  if (!value) {
    fail();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  if (onSuccess) onSuccess(value);
  co_yield std::make_shared<ObjectLoadResult>(value);
}
