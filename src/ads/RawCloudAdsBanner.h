#pragma once
// RawCloudAdsBanner: one cross-promotion banner as the banner service sends it.
//
// FromJson reads one banner object as GameExtensions::ToJson writes it: all
// eight members present with their JSON types (texts, and an array of texts
// for gamePackageIds); other members are ignored. Anything else gives nothing.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/IRequestBody.h"

struct RawCloudAdsBanner {
  std::string id;
  std::string adsId;
  std::string text;
  std::string url;
  std::string bgUrl;
  std::string imageUrl;
  std::vector<std::string> gamePackageIds;
  std::string gameVersion;

  static std::optional<RawCloudAdsBanner> FromJson(const nlohmann::json& value);
  // Whether a JSON value is an array of texts (the list fields of banner data).
  static bool IsTextList(const nlohmann::json& value);

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"id", &RawCloudAdsBanner::id}, JsonField{"adsId", &RawCloudAdsBanner::adsId},
                           JsonField{"text", &RawCloudAdsBanner::text}, JsonField{"url", &RawCloudAdsBanner::url},
                           JsonField{"bgUrl", &RawCloudAdsBanner::bgUrl},
                           JsonField{"imageUrl", &RawCloudAdsBanner::imageUrl},
                           JsonField{"gamePackageIds", &RawCloudAdsBanner::gamePackageIds},
                           JsonField{"gameVersion", &RawCloudAdsBanner::gameVersion});
  }
};
