/*
 * Fetches a bundle by URL and delivers one asset from it, as a routine the caller steps through.
 * LoadComponent wraps the type-specific work in a deliver function, and Run does the rest: it
 * drives the download client, passes its items on, and adds the asset's result or a marker. The
 * bundle is open only during delivery. A slot shared with the resource lets the accessor find it
 * in that time.
 */
#include "catalogue/AssetBundleResource.h"

#include "catalogue/BundleAssetNames.h"
#include "catalogue/BundleLoadResult.h"
#include "catalogue/LoadYieldMarker.h"
#include "engine/log/Log.h"
#include "online/ApplicationClient.h"
#include "online/IFileDownloaderClient.h"
#include "online/IRequestResult.h"
#include "online/RequestTextResult.h"
#include "util/DebugLog.h"

namespace {

// Unloads the downloaded bundle (keeping what was loaded from it) however
// the routine leaves the part that holds it.
struct BundleGuard {
  std::shared_ptr<engine::AssetBundle> bundle;
  ~BundleGuard() {
    if (bundle && bundle->isLoaded()) bundle->Unload(false);
  }
};

}  // namespace

// Run closes the bundle after delivery but leaves the pointer in the slot, so a closed bundle is
// reported as null.
std::shared_ptr<engine::AssetBundle> AssetBundleResource::AssetBundle() const {
  const auto& bundle = bundleSlot_->bundle;
  return bundle && bundle->isLoaded() ? bundle : nullptr;
}

// There is no co_yield or co_return in the body, so this is a plain function: it throws at the
// call, not when the routine is first stepped.
engine::Routine AssetBundleResource::LoadObject(std::function<void(engine::GameObject*)>, FailureCallback) {
  throw std::logic_error("AssetBundleResource.LoadObject is not implemented");
}

engine::Routine AssetBundleResource::LoadComponent(ComponentQuery query, ObjectCallback onSuccess,
                                                   FailureCallback onFailed) {
  // The query and callback are captured by value, because the routine runs on after this call has
  // returned. Whatever `pick` returns goes to onSuccess, null included.
  Deliver deliver = [query, onSuccess](engine::AssetBundle& bundle,
                                       const std::string& name) -> std::shared_ptr<ObjectLoadResult> {
    engine::GameObject* object = TemplateObjects::Get(bundle.LoadAsset<engine::Template>(name));
    if (!object) return nullptr;
    engine::Component* component = query.pick(*object);
    if (onSuccess) onSuccess(component);
    return std::make_shared<ObjectLoadResult>(component);
  };
  // Run gets copies of the URL and name and a share of the slot, and its body reads no other
  // member of this object.
  return Run(url_, assetName_, bundleSlot_, std::move(deliver), std::move(onFailed));
}

engine::Routine AssetBundleResource::Run(std::string url, std::string assetName, std::shared_ptr<BundleSlot> slot,
                                         Deliver deliver, FailureCallback onFailed) {
  DebugLog::Log("START LOAD BUNDLE FROM URL: " + url + ", " + assetName);
  // An empty reason skips the log entry but still calls onFailed. The captures are references into
  // the routine's own frame, so this lambda must not be kept beyond it.
  auto failed = [&](const std::string& why) {
    if (!why.empty()) engine::Log::Error(why);
    if (onFailed) onFailed();
  };
  if (url.empty() || assetName.empty()) {
    failed({});
    // Gives the caller one step to receive before the routine ends.
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  DebugLog::Log("Step 1");
  const std::string failure = "Couldn't load pack " + assetName + " : " + engine::RedactUrl(url);
  if (!ApplicationClient::Instance) {
    failed("AssetBundleResource: no ApplicationClient to download " + engine::RedactUrl(url));
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  engine::Routine client = ApplicationClient::Instance->FileDownloaderClient().Download(url, true);
  while (auto next = co_await client.NextYield()) {
    std::any item = std::move(*next);
    if (auto downloaded = YieldedAs<BundleLoadResult>(item)) {
      auto bundle = downloaded->AssetBundle();
      if (!bundle) {
        failed(failure);
        co_yield std::make_shared<LoadYieldMarker>();
        co_yield item;
        // A failed download does not end the loop; the client is stepped on until it has no more
        // items.
        continue;
      }
      {
        // The result is yielded inside this block, so the bundle stays open while the caller
        // handles it. It closes when the routine is resumed, or when it is destroyed while
        // suspended there.
        BundleGuard guard{bundle};
        DebugLog::Log(BundleAssetNames::Joined(*bundle));
        // The name only has to be contained in an asset's name; if several match, the first is
        // taken.
        const std::string target = BundleAssetNames::FirstContaining(*bundle, assetName);
        // Filled before deliver runs, so AssetBundle() already answers inside the success
        // callback.
        slot->bundle = bundle;
        std::shared_ptr<ObjectLoadResult> result = target.empty() ? nullptr : deliver(*bundle, target);
        if (result) {
          DebugLog::Log("targetAssetName: " + target);
          co_yield result;
        } else {
          co_yield std::make_shared<LoadYieldMarker>();
        }
      }
      // The guard's block has ended, so the bundle is closed by the time the caller receives the
      // client's own item.
      co_yield item;
      continue;
    }
    // A text result in place of a bundle counts as a failure. The caller gets a marker first and
    // then, from the line below, the text result itself.
    if (YieldedAs<RequestTextResult>(item)) {
      failed(failure);
      co_yield std::make_shared<LoadYieldMarker>();
    }
    co_yield item;
  }
}
