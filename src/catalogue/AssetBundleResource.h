#pragma once
// AssetBundleResource: fetches one bundle from a URL through the file
// downloader (cached, opened through AssetBundleCenter) and takes one asset
// out of it: the first whose name contains `assetName`, letter case
// ignored. Used on its own, not in a chain: its routine goes on after its
// answer, forwarding the downloader's items until the download ends.
//
// Load<T>(onSuccess, onFailed), T a component type (the template object's
// component, not a copy) or any other asset type (a fresh copy of the
// asset). Items, in order:
//   - an empty url or asset name: onFailed, one marker, end (no request);
//   - the downloader's progress items, unchanged;
//   - on a BundleLoadResult holding a bundle: one ObjectLoadResult (after
//     onSuccess), or a marker when no name matches or the asset is missing
//     or of another kind (no callback); at the next step the bundle is
//     unloaded keeping everything loaded from it, then the BundleLoadResult
//     itself is yielded. The bundle is also released when the routine is
//     destroyed (or fails) while it waits at that result;
//   - on a BundleLoadResult without a bundle, or a RequestTextResult: the
//     error "Couldn't load pack {asset} : {url}" (URL without query),
//     onFailed, one marker, then the item itself.
// A T-less template still succeeds with an empty component. LoadObject is
// not implemented: calling it throws std::logic_error at once.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "catalogue/IAssetBundleSource.h"
#include "catalogue/LoadedAssetHandle.h"
#include "catalogue/ObjectLoadResult.h"
#include "catalogue/TemplateObjects.h"
#include "engine/core/Template.h"

class AssetBundleResource : public LoadedAssetHandle, public IAssetBundleSource {
 public:
  // What the bundle part hands back: the result for the picked asset, or
  // none for a missing one.
  using Deliver = std::function<std::shared_ptr<ObjectLoadResult>(engine::AssetBundle& bundle, const std::string& name)>;

  AssetBundleResource(std::string url, std::string assetName)
      : url_(std::move(url)), assetName_(std::move(assetName)), bundleSlot_(std::make_shared<BundleSlot>()) {}

  const std::string& AssetName() const override { return assetName_; }
  const std::string& Url() const override { return url_; }
  std::shared_ptr<engine::AssetBundle> AssetBundle() const override;

  template <class T>
  using SuccessCallback =
      std::conditional_t<std::is_base_of_v<engine::Component, T>, std::function<void(T*)>,
                         std::function<void(std::shared_ptr<T>)>>;

  template <class T>
  engine::Routine Load(SuccessCallback<T> onSuccess = {}, FailureCallback onFailed = {}) {
    Deliver deliver = [onSuccess](engine::AssetBundle& bundle, const std::string& name) -> std::shared_ptr<ObjectLoadResult> {
      if constexpr (std::is_base_of_v<engine::Component, T>) {
        engine::GameObject* object = TemplateObjects::Get(bundle.LoadAsset<engine::Template>(name));
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (onSuccess) onSuccess(component);
        return std::make_shared<ObjectLoadResult>(component);
      } else {
        std::shared_ptr<T> asset = bundle.LoadAsset<T>(name);
        if (!asset) return nullptr;
        auto copy = std::make_shared<T>(*asset);
        if (onSuccess) onSuccess(copy);
        return std::make_shared<ObjectLoadResult>(copy, typeid(T));
      }
    };
    return Run(url_, assetName_, bundleSlot_, std::move(deliver), std::move(onFailed));
  }

  engine::Routine LoadObject(std::function<void(engine::GameObject*)> onSuccess = {},
                             FailureCallback onFailed = {}) override;
  engine::Routine LoadComponent(ComponentQuery query, ObjectCallback onSuccess, FailureCallback onFailed) override;

 private:
  struct BundleSlot {
    std::shared_ptr<engine::AssetBundle> bundle;
  };
  static engine::Routine Run(std::string url, std::string assetName, std::shared_ptr<BundleSlot> slot, Deliver deliver,
                             FailureCallback onFailed);

  std::string url_;
  std::string assetName_;
  std::shared_ptr<BundleSlot> bundleSlot_;  // shared with the routines, which may outlive a step
};
