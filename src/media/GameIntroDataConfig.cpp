/*
 * Reads the intro list from a JSON asset and returns a complete config or null, logging a warning
 * for a missing asset and an error for unusable content.
 */
#include "media/GameIntroDataConfig.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"

#include <optional>

std::shared_ptr<GameIntroDataConfig> GameIntroDataConfig::Load(const std::string& path) {
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset) {
    engine::Log::Warning("GameIntroDataConfig: no data asset at " + path);
    return nullptr;
  }
  const nlohmann::json& root = asset->json();
  // This text is reported only when the root test fails; otherwise FromJson receives the string
  // for its own message.
  std::string error = "the root is not an object";
  std::optional<std::vector<GameIntroData>> list;
  // The root is tested first because value() throws on anything but an object. A missing key falls
  // back to an empty array.
  if (root.is_object())
    list = engine::FromJson<std::vector<GameIntroData>>(root.value("listGameIntroData", nlohmann::json::array()), &error);
  if (!list) {
    engine::Log::Error("GameIntroDataConfig: " + path + ": " + error);
    return nullptr;
  }
  auto config = std::make_shared<GameIntroDataConfig>();
  config->listGameIntroData = std::move(*list);
  return config;
}
