#include "catalogue/CatalogueContent.h"

#include "catalogue/PrefabAssetKind.h"
#include "engine/assets/AssetPackService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/store/AppPaths.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"

namespace CatalogueContent {
namespace {

void RegisterStage(const std::string& path, const std::string& name) {
  engine::Template::Register(path, [name](engine::Transform* parent) {
    engine::GameObject* stage = engine::GameObject::New(name, parent);
    stage->AddComponent<MapData>();
    return stage;
  });
}

}  // namespace

void RegisterTemplates() {
  RegisterStage("maps/tutorial", "tutorial");
  RegisterStage("maps/song1", "song1");
  RegisterStage("maps/song1-easy", "song1-easy");
  PrefabAssetKind::RegisterComponent("MapData", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<MapData>();
  });
  PrefabAssetKind::RegisterComponent("Character", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<Character>();
  });
}

void RegisterForWorld() {
  PrefabAssetKind::Register();
  engine::AssetPackConfig config;
  config.folder = engine::AppPaths::streamingAssetsPath();
  config.fileExtension = "";
  engine::AssetPackService::Get().Configure(config);
}

}  // namespace CatalogueContent
