#pragma once
// StreamingAssetResource: a source that opens a bundle file of the
// streaming assets folder and takes the first asset whose name contains
// `assetName` (letter case ignored). No part of the game builds one yet; it
// is there for chain builders.
//
// Create(fileName, assetName) addresses the file inside the installed
// package ("jar:file://" + package + "!/assets/" + fileName), or leaves the
// address empty for an empty name, which fails at once. The bundle is opened
// through AssetBundleCenter with keepLoaded, so a second load gets the
// bundle already open and nothing unloads it with a scene. The asset names
// and the picked one are logged. Everything happens in the first step.
#include <string>

#include "catalogue/IAssetPackSource.h"
#include "catalogue/TemplateObjectSource.h"

class StreamingAssetResource : public TemplateObjectSource<IAssetPackSource> {
 public:
  StreamingAssetResource(std::string assetBundleName, std::string assetName)
      : assetBundleName_(std::move(assetBundleName)), assetName_(std::move(assetName)) {}
  static std::shared_ptr<StreamingAssetResource> Create(const std::string& fileName, std::string assetName);

  void Dispose() override;
  const std::string& AssetBundleName() const override { return assetBundleName_; }
  const std::string& AssetName() const override { return assetName_; }

 protected:
  engine::Routine Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) override;

 private:
  static engine::Routine LoadFrom(std::string bundlePath, std::string assetName, Pick pick, ObjectCallback onSuccess,
                                  FailureCallback onFailed);

  std::string assetBundleName_;
  std::string assetName_;
};
