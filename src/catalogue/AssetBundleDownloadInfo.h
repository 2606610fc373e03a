#pragma once
// AssetBundleDownloadInfo: one asset the start-up loader queues: its name,
// the file holding its bytes at an offset (none when it is not read that
// way), or the bundle holding it (none for a loose asset).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"

struct AssetBundleDownloadInfo {
  AssetBundleDownloadInfo(std::string assetName, std::optional<std::string> assetPackPath,
                          std::shared_ptr<engine::AssetBundle> assetBundle, int64_t assetSize, int64_t assetOffset)
      : assetName(std::move(assetName)),
        assetPackPath(std::move(assetPackPath)),
        assetBundle(std::move(assetBundle)),
        assetSize(assetSize),
        assetOffset(assetOffset) {}

  std::string assetName;
  std::optional<std::string> assetPackPath;
  std::shared_ptr<engine::AssetBundle> assetBundle;
  int64_t assetSize = 0;
  int64_t assetOffset = 0;
};
