/*
 * Holds banner records in a form that can be cached as text and read back, and judges when that
 * copy is too old. FromJson checks the structure, builds the records and passes them through
 * KeepWithinLimits, so a list it returns already obeys the limits. All makes typed banners that
 * belong to the caller.
 */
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
  // The cast comes before the division to keep fractions: 5400 seconds are 1.5 hours.
  const double hours =
      static_cast<double>(engine::WallClock::LocalNow().ToUnixSeconds() - saved->ToUnixSeconds()) / 3600.0;
  engine::Log::Debug("Saved date: " + savedDate + " hours ago " + std::to_string(hours) +
                     " CLOUD ADS HOURS EXPIRED : " + std::to_string(GameConstants::CLADSBNHRS));
  // A date ahead of the clock is the clock set back, up to a day; further
  // ahead it is no clock error, and taken as fresh it would pin this list.
  if (hours < 0) return hours < -kMaxHoursAhead;
  return hours >= GameConstants::CLADSBNHRS;
}

void CloudAdsBannerCollection::KeepWithinLimits() {
  std::vector<RawCloudAdsBanner> kept;
  size_t next = 0;
  // `next` counts places looked at, kept.size() banners taken, so an oversized banner uses up no
  // place. Of 60 banners with the third too long, numbers 1, 2 and 4 to 51 stay, and the second
  // warning reports 50 of 60.
  for (; next < banners.size() && kept.size() < kMaxBanners; ++next) {
    if (banners[next].LongestText() > kMaxTextBytes) {
      engine::Log::Warning("Cloud banners: left out banner " + std::to_string(next + 1) + " of the list (a text over " +
                           std::to_string(kMaxTextBytes) + " bytes)");
      continue;
    }
    kept.push_back(std::move(banners[next]));
  }
  if (next < banners.size())
    engine::Log::Warning("Cloud banners: kept " + std::to_string(kept.size()) + " of " + std::to_string(banners.size()) +
                         " banners");
  banners = std::move(kept);
}

std::vector<std::unique_ptr<CloudAdsBanner>> CloudAdsBannerCollection::All() const {
  std::vector<std::unique_ptr<CloudAdsBanner>> all;
  all.reserve(banners.size());
  for (const RawCloudAdsBanner& raw : banners) all.push_back(raw.ToBanner());
  return all;
}

std::optional<CloudAdsBannerCollection> CloudAdsBannerCollection::FromJson(std::string_view text, bool* tooDeep) {
  // This return leaves `tooDeep` unwritten, so the caller must set it beforehand.
  if (text.size() > kMaxCachedBytes) return std::nullopt;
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
    // One unreadable banner rejects the whole text, whereas an oversized one is merely dropped
    // later.
    if (!banner) return std::nullopt;
    collection.banners.push_back(std::move(*banner));
  }
  collection.bannerOrders = orders->get<std::vector<std::string>>();
  // Replaces the current time stamped by the constructor; without this a cached list would look
  // new at every read and not expire.
  collection.savedDate = date->get<std::string>();
  collection.KeepWithinLimits();
  return collection;
}
