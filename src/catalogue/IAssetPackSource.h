#pragma once
// IAssetPackSource: a source that takes its object out of a named bundle
// (AssetPackBundleResource, StreamingAssetResource).
#include <string>

#include "catalogue/IObjectResource.h"

class IAssetPackSource : public IObjectResource {
 public:
  virtual const std::string& AssetBundleName() const = 0;
  virtual const std::string& AssetName() const = 0;
};
