#pragma once
// CloudAdsBannerCollection: the banner list as the banner cache stores it.
// A new collection has no banner order yet and is stamped with the local
// time of its making (GameExtensions::ToDateText), which the cache's expiry
// reads back with GameExtensions::ParseDateText.
//
// Expired: an empty savedDate never expires; one that does not read as the
// locale's date-time logs the error "Invalid parse date" and is expired;
// otherwise the collection is expired once GameConstants::CLADSBNHRS hours
// or more have passed since savedDate (local time, fractional hours).
// EmptyBannerCollection is always expired.
//
// FromJson reads back exactly what GameExtensions::ToJson writes: one object
// with "banners" (each with the eight RawCloudAdsBanner members),
// "bannerOrders" and "savedDate". Every member must be there with its JSON
// type (ToJson always writes all of them); other members are ignored.
// Anything else is unreadable and gives nothing, so a damaged cache is never
// mistaken for a fresh one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/RawCloudAdsBanner.h"
#include "util/IRequestBody.h"

struct CloudAdsBannerCollection : IRequestBody {
  std::vector<RawCloudAdsBanner> banners;
  std::vector<std::string> bannerOrders;
  std::string savedDate;

  CloudAdsBannerCollection();
  CloudAdsBannerCollection(const CloudAdsBannerCollection&) = default;
  CloudAdsBannerCollection& operator=(const CloudAdsBannerCollection&) = default;
  CloudAdsBannerCollection(CloudAdsBannerCollection&&) = default;
  CloudAdsBannerCollection& operator=(CloudAdsBannerCollection&&) = default;
  virtual ~CloudAdsBannerCollection() = default;

  virtual bool Expired() const;

  static std::optional<CloudAdsBannerCollection> FromJson(std::string_view text);

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"banners", &CloudAdsBannerCollection::banners},
                           JsonField{"bannerOrders", &CloudAdsBannerCollection::bannerOrders},
                           JsonField{"savedDate", &CloudAdsBannerCollection::savedDate});
  }
};
