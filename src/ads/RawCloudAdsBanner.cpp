#include "ads/RawCloudAdsBanner.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

namespace {

bool ReadMember(const nlohmann::json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool ReadMember(const nlohmann::json& value, std::vector<std::string>& out) {
  if (!RawCloudAdsBanner::IsTextList(value)) return false;
  out = value.get<std::vector<std::string>>();
  return true;
}

}  // namespace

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
        return (read(field) && ...);
      },
      JsonFields());
  if (!whole) return std::nullopt;
  return banner;
}
