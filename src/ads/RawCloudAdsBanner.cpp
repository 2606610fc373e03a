/*
 * Turns a parsed JSON object into a plain record, and that record into a typed banner. FromJson
 * and LongestText both walk the JsonFields tuple, so a field added there is read and measured with
 * no further code here, as long as it is a text or a list of texts. ToBanner picks the class
 * through NewOfKind and then fills in the values that the kinds share.
 */
#include "ads/RawCloudAdsBanner.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "ads/cloudbanners/BannerTextEscapes.h"
#include "ads/cloudbanners/CloudAdsBanner.h"
#include "ads/cloudbanners/ForceUpdateCloudBanner.h"

namespace {

bool ReadMember(const nlohmann::json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

// The list is checked first because nlohmann's get throws on an entry that is not a string. An
// empty array passes and gives an empty list.
bool ReadMember(const nlohmann::json& value, std::vector<std::string>& out) {
  if (!RawCloudAdsBanner::IsTextList(value)) return false;
  out = value.get<std::vector<std::string>>();
  return true;
}

std::unique_ptr<CloudAdsBanner> NewOfKind(const RawCloudAdsBanner& raw) {
  if (raw.adsId == HomeCloudBanner::kAdsId) return std::make_unique<HomeCloudBanner>();
  if (raw.adsId == FullScreenBanner::kAdsId) return std::make_unique<FullScreenBanner>();
  if (raw.adsId == SupportCloudBanner::kAdsId) return std::make_unique<SupportCloudBanner>();
  if (raw.adsId == ForceUpdateCloudBanner::kAdsId) {
    auto banner = std::make_unique<ForceUpdateCloudBanner>();
    banner->GameVersion = raw.gameVersion;
    // front() on an empty vector is undefined, so a record without packages leaves GamePackageId
    // as constructed.
    if (!raw.gamePackageIds.empty()) banner->GamePackageId = raw.gamePackageIds.front();
    return banner;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<CloudAdsBanner> RawCloudAdsBanner::ToBanner() const {
  std::unique_ptr<CloudAdsBanner> banner = NewOfKind(*this);
  if (!banner) return std::make_unique<EmptyBanner>();
  banner->Id = id;
  banner->AdsId = adsId;
  banner->BackgroundUrl = bgUrl;
  banner->Content = BannerTextEscapes::Resolve(text);
  banner->IconUrl = imageUrl;
  banner->GameUrl = url;
  return banner;
}

size_t RawCloudAdsBanner::LongestText() const {
  size_t longest = 0;
  auto measure = [&](const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      longest = std::max(longest, value.size());
    } else {
      // Entries are measured one by one, not summed: a 5-byte text with packages of 12 and 9 bytes
      // gives 12. An empty list changes nothing.
      for (const std::string& entry : value) longest = std::max(longest, entry.size());
    }
  };
  std::apply([&](const auto&... field) { (measure(this->*(field.member)), ...); }, JsonFields());
  return longest;
}

bool RawCloudAdsBanner::IsTextList(const nlohmann::json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
}

std::optional<RawCloudAdsBanner> RawCloudAdsBanner::FromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  RawCloudAdsBanner banner;
  // The same field list ToJson writes from, so reader and writer cannot drift apart.
  const bool whole = std::apply(
      [&](const auto&... field) {
        auto read = [&](const auto& f) {
          const auto member = value.find(std::string(f.name));
          return member != value.end() && ReadMember(*member, banner.*(f.member));
        };
        // The fold stops at the first field that is absent or of the wrong type; the partly filled
        // record is then discarded.
        return (read(field) && ...);
      },
      JsonFields());
  if (!whole) return std::nullopt;
  return banner;
}
