#pragma once
// BundleLoadResult: the answer of a FileDownloader download: the opened
// bundle, or none when the file did not open as one.
#include <memory>

#include "engine/assets/AssetBundle.h"

class BundleLoadResult {
 public:
  explicit BundleLoadResult(std::shared_ptr<engine::AssetBundle> bundle) : bundle_(std::move(bundle)) {}
  // None when the file did not open, or once the bundle has been unloaded.
  std::shared_ptr<engine::AssetBundle> AssetBundle() const {
    return bundle_ && bundle_->isLoaded() ? bundle_ : nullptr;
  }

 private:
  std::shared_ptr<engine::AssetBundle> bundle_;
};
