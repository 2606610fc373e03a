#pragma once
// RawCloudAdsBanner: one cross-promotion banner as the banner service sends it.
//
// FromJson reads one banner object as GameExtensions::ToJson writes it: all
// eight members present with their JSON types (texts, and an array of texts
// for gamePackageIds); other members are ignored. Anything else gives nothing.
//
// ToBanner makes a new typed banner of the record's kind, told by the exact
// (case-sensitive) adsId: "home-banner", "home-fullscreen", "support",
// "force-update"; any other or an empty adsId gives an EmptyBanner with no
// values. The other kinds get id, adsId, bgUrl, imageUrl, url and the text
// with its escapes resolved (BannerTextEscapes); a force-update banner also
// gameVersion and the first of gamePackageIds.
//
// LongestText: the length in bytes of its longest text (a field, or one
// entry of gamePackageIds), for the collection's size rule.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/IRequestBody.h"

class CloudAdsBanner;

struct RawCloudAdsBanner {
  std::string id;
  std::string adsId;
  std::string text;
  std::string url;
  std::string bgUrl;
  std::string imageUrl;
  std::vector<std::string> gamePackageIds;
  std::string gameVersion;

  std::unique_ptr<CloudAdsBanner> ToBanner() const;
  size_t LongestText() const;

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
