/*
 * Turns one asset-pack request into a single delivery item for the consumer of the routine. Run
 * passes the names and callbacks to LoadFrom, which polls the service, picks an asset by name and
 * lets TemplateObjectDelivery build the item. Each way out yields exactly once, either a failure
 * or the final delivery.
 */
#include "catalogue/AssetPackBundleResource.h"

#include <memory>

#include "app/GameConstants.h"
#include "catalogue/BundleAssetNames.h"
#include "catalogue/TemplateObjects.h"
#include "engine/core/Template.h"
#include "engine/assets/AssetPackService.h"
#include "engine/log/Log.h"

engine::Routine AssetPackBundleResource::Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) {
  return LoadFrom(assetBundleName_, assetName_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

// Static, with its parameters taken by value: the routine's frame owns the names and callbacks, so
// it does not depend on this object between steps.
engine::Routine AssetPackBundleResource::LoadFrom(std::string bundleName, std::string assetName, Pick pick,
                                                  ObjectCallback onSuccess, FailureCallback onFailed) {
  if (bundleName.empty() || assetName.empty() || GameConstants::EGABL == 0) {
    co_yield TemplateObjectDelivery::Failed(onFailed);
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
        co_yield TemplateObjectDelivery::Failed(onFailed);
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
    co_yield TemplateObjectDelivery::Failed(onFailed);
    co_return;
  }
  co_await engine::NextFrame{};
  auto bundle = request->assetBundle();
  // The bundle is looked at only after the extra frame, and it may have been unloaded by then, so
  // its presence alone is not enough.
  if (!request->isDone() || request->error() != engine::AssetPackError::None || !bundle || !bundle->isLoaded()) {
    engine::Log::Error("Couldn't load pack " + bundleName + " : " + assetName);
    request->Cancel();
    co_yield TemplateObjectDelivery::Failed(onFailed);
    co_return;
  }
  // An empty result means no name matched, and nothing is loaded for it. An empty `pick` accepts
  // whatever template was found.
  const std::string picked = BundleAssetNames::FirstContaining(*bundle, assetName);
  engine::GameObject* object =
      picked.empty() ? nullptr : TemplateObjects::Get(bundle->LoadAsset<engine::Template>(picked));
  // Unlike the other sources, a pack's template without the asked component is a failure.
  if (object && pick && !pick(*object)) object = nullptr;
  co_yield TemplateObjectDelivery::Delivered(object, pick, onSuccess, onFailed);
}
