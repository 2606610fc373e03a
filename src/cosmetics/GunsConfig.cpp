#include "cosmetics/GunsConfig.h"

#include "catalogue/TemplateObjects.h"
#include "engine/assets/DataResources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

GunController* GunsConfig::GetGunByID(std::string_view id) const {
  for (const auto& gun : listGuns)
    if (gun && gun->gunID == id) return gun.get();
  // Two or more, as the shooting mode has always read it: a single gun is
  // never handed out for an id it does not have.
  if (listGuns.size() >= 2) return listGuns.front().get();
  return nullptr;
}

std::shared_ptr<GunsConfig> GunsConfig::Load() {
  return engine::Resources::Load<GunsConfig>(std::string(kResourcePath));
}

namespace engine {

std::shared_ptr<GunsConfig> ResourceLoader<GunsConfig>::Load(const std::string& path) {
  const auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  const nlohmann::json& json = asset->json();
  if (!json.is_object() || !json.contains("listGuns") || !json["listGuns"].is_array()) {
    Log::Warning("GunsConfig " + path + ": no \"listGuns\" list");
    return nullptr;
  }
  auto config = std::make_shared<GunsConfig>();
  for (const nlohmann::json& entry : json["listGuns"]) {
    GameObject* object =
        entry.is_string() ? TemplateObjects::Get(Resources::Load<Template>(entry.get<std::string>())) : nullptr;
    GunController* gun = object ? object->GetComponent<GunController>() : nullptr;
    if (!gun) {
      Log::Warning("GunsConfig " + path + ": " + entry.dump() + " is no gun template, left out");
      continue;
    }
    config->listGuns.emplace_back(gun);
  }
  return config;
}

}  // namespace engine
