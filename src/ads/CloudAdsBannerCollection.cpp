#include "ads/CloudAdsBannerCollection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameConstants.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "util/GameExtensions.h"

CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(GameExtensions::ToDateText(engine::WallClock::LocalNow())) {}

bool CloudAdsBannerCollection::Expired() const {
  if (savedDate.empty()) return false;
  const auto saved = GameExtensions::ParseDateText(savedDate);
  if (!saved) {
    engine::Log::Error("Invalid parse date");
    return true;
  }
  const double hours =
      static_cast<double>(engine::WallClock::LocalNow().ToUnixSeconds() - saved->ToUnixSeconds()) / 3600.0;
  engine::Log::Debug("Saved date: " + savedDate + " hours ago " + std::to_string(hours) +
                     " CLOUD ADS HOURS EXPIRED : " + std::to_string(GameConstants::CLADSBNHRS));
  if (hours < 0) return false;
  return hours >= GameConstants::CLADSBNHRS;
}

std::vector<std::unique_ptr<CloudAdsBanner>> CloudAdsBannerCollection::All() const {
  std::vector<std::unique_ptr<CloudAdsBanner>> all;
  all.reserve(banners.size());
  for (const RawCloudAdsBanner& raw : banners) all.push_back(raw.ToBanner());
  return all;
}

std::optional<CloudAdsBannerCollection> CloudAdsBannerCollection::FromJson(std::string_view text, bool* tooDeep) {
  engine::JsonResult parsed = engine::ParseAnswer(text);
  if (tooDeep) *tooDeep = parsed.tooDeep;
  const nlohmann::json& root = parsed.value;
  if (!root.is_object()) return std::nullopt;  // also the null of a text that did not parse
  const auto banners = root.find("banners");
  const auto orders = root.find("bannerOrders");
  const auto date = root.find("savedDate");
  if (banners == root.end() || !banners->is_array() || orders == root.end() ||
      !RawCloudAdsBanner::IsTextList(*orders) || date == root.end() || !date->is_string())
    return std::nullopt;

  CloudAdsBannerCollection collection;
  for (const nlohmann::json& item : *banners) {
    auto banner = RawCloudAdsBanner::FromJson(item);
    if (!banner) return std::nullopt;
    collection.banners.push_back(std::move(*banner));
  }
  collection.bannerOrders = orders->get<std::vector<std::string>>();
  collection.savedDate = date->get<std::string>();
  return collection;
}
