#pragma once
// GameAssetPack: the per-pack component of the start-up family. In this
// game every pack is delivered with the app or by the asset-pack service,
// so its own download operations have fixed answers: downloaded, never
// active, no error, nothing to start.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class GameAssetPack : public engine::Component {
  ENGINE_COMPONENT(GameAssetPack)

 public:
  void InitializeAssetPack(std::string name, bool isSingleAssetBundlePack) {
    assetPackName = std::move(name);
    this->isSingleAssetBundlePack = isSingleAssetBundlePack;
  }

  const std::string& AssetPackName() const { return assetPackName; }
  void set_AssetPackName(std::string name) { assetPackName = std::move(name); }
  int64_t AssetPackSize() const { return assetPackSize; }
  bool IsSingleAssetBundlePack() const { return isSingleAssetBundlePack; }
  void set_IsSingleAssetBundlePack(bool value) { isSingleAssetBundlePack = value; }
  bool IsAssetPackSizeValid() const { return isAssetPackSizeValid; }
  bool IsCellularConfirmationActive() const { return isCellularConfirmationActive; }
  bool DidApproveCellularData() const { return didApproveCellularData; }

  bool IsDownloaded() const { return true; }
  bool IsDownloadActive() const { return false; }
  int GetError() const { return 0; }
  void StartDownload() {}
  void RequestCellularDataDownload() {}

 private:
  std::string assetPackName;
  int64_t assetPackSize = 0;
  bool isSingleAssetBundlePack = false;
  bool isAssetPackSizeValid = false;
  bool isCellularConfirmationActive = false;
  bool didApproveCellularData = false;
};
