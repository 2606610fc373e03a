#pragma once
// AssetPackBundleResource: a source that asks the store's asset-pack
// service for the bundle `assetBundleName` and takes the first asset whose
// name contains `assetName` (letter case ignored), in the bundle's order.
//
//   1. Either name empty, or "EGABL" 0: onFailed, one marker, end.
//   2. The pack is requested; while it is not done the routine waits one
//      frame at a time. While it waits for Wi-Fi the cellular-data dialog
//      is shown and its answer read: yes goes back to waiting, no cancels
//      the request, calls onFailed and yields one marker (the end).
//   3. Done with "GABDG" at 1 or more: onFailed and one marker, so a chain
//      goes on with its next source (it would otherwise end with neither
//      callback nor result and stall the chain's callback form).
//   4. After one more frame: a request with an error or no bundle logs
//      "Couldn't load pack {bundle} : {asset}", is cancelled, and fails.
//   5. The picked asset's template object (or its component T): onSuccess
//      and one ObjectLoadResult. No matching name, no template there, or a
//      template without T: onFailed and one marker.
// The bundle the service returns is not kept here.
#include <string>

#include "catalogue/IAssetPackSource.h"
#include "catalogue/TemplateObjectSource.h"

class AssetPackBundleResource : public TemplateObjectSource<IAssetPackSource> {
 public:
  AssetPackBundleResource(std::string assetName, std::string assetBundleName)
      : assetBundleName_(std::move(assetBundleName)), assetName_(std::move(assetName)) {}

  const std::string& AssetBundleName() const override { return assetBundleName_; }
  const std::string& AssetName() const override { return assetName_; }

 protected:
  engine::Routine Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) override;

 private:
  static engine::Routine LoadFrom(std::string bundleName, std::string assetName, Pick pick, ObjectCallback onSuccess,
                                  FailureCallback onFailed);

  std::string assetBundleName_;
  std::string assetName_;
};
