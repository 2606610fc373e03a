#include "cosmetics/GunsConfig.h"

#include "catalogue/TemplateObjects.h"
#include "engine/assets/DataResources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "util/JsonListLoader.h"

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
  auto config = std::make_shared<GunsConfig>();
  auto readGun = [&](const nlohmann::json& entry) {
    GameObject* object =
        entry.is_string() ? TemplateObjects::Get(Resources::Load<Template>(entry.get<std::string>())) : nullptr;
    GunController* gun = object ? object->GetComponent<GunController>() : nullptr;
    if (!gun) {
      Log::Warning("GunsConfig " + path + ": " + entry.dump() + " is no gun template, left out");
      return;
    }
    config->listGuns.emplace_back(gun);
  };
  return LoadJsonList(path, "GunsConfig", "listGuns", readGun) ? config : nullptr;
}

}  // namespace engine
