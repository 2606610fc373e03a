#pragma once
// IAssetBundleSource: a source that takes its object out of a bundle
// downloaded from a URL (AssetBundleResource).
#include <memory>
#include <string>

#include "catalogue/IObjectResource.h"
#include "engine/assets/AssetBundle.h"

class IAssetBundleSource : public IObjectResource {
 public:
  virtual const std::string& AssetName() const = 0;
  virtual const std::string& Url() const = 0;
  // The bundle the object came from; none before it arrived and once unloaded.
  virtual std::shared_ptr<engine::AssetBundle> AssetBundle() const = 0;
};
