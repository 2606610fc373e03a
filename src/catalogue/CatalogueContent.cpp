/*
 * Connects the catalogue to the engine's shared services, asking AppPaths for the pack folder each
 * time it is called.
 */
#include "catalogue/CatalogueContent.h"

#include "catalogue/PrefabAssetKind.h"
#include "engine/assets/AssetPackService.h"
#include "engine/assets/DataResources.h"
#include "engine/store/AppPaths.h"

namespace CatalogueContent {

void RegisterForWorld() {
  PrefabAssetKind::Register();
  engine::AssetPackConfig config;
  config.folder = engine::AppPaths::streamingAssetsPath();
  config.fileExtension = "";
  engine::AssetPackService::Get().Configure(config);
}

}  // namespace CatalogueContent
