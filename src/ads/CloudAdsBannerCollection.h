#pragma once
// CloudAdsBannerCollection: the banner list as the banner cache stores it.
// A new collection has no banner order yet and is stamped with the local
// time of its making (GameExtensions::ToDateText), which the cache's expiry
// reads back with GameExtensions::ParseDateText.
//
// Expired: an empty savedDate never expires; one that does not read as the
// locale's date-time logs the error "Invalid parse date" and is expired;
// otherwise the collection is expired once GameConstants::CLADSBNHRS hours
// or more have passed since savedDate (local time, fractional hours, logged
// at debug level); a savedDate up to a day ahead (the clock set back) is
// not, one further ahead is.
// EmptyBannerCollection is always expired.
//
// GetBanner<T>: the banners of kind T (exactly; EmptyBanner never matches a
// caller's kind), those the player has not clicked first, each part in
// collection order. Every call makes new typed banners from the records
// (as All does; only the records of the kind are turned), so nothing typed
// outlives the call's answer.
//
// KeepWithinLimits: what a banner list may hold, applied to every list from
// the banner service and the cache before anything is shown, kept or laid
// out: at most kMaxBanners banners, the first in order, with one warning
// "Cloud banners: kept 50 of N banners" for a longer list; a banner with a
// text over kMaxTextBytes is left out with one warning naming its place.
//
// FromJson reads back exactly what GameExtensions::ToJson writes: one object
// with "banners" (each with the eight RawCloudAdsBanner members),
// "bannerOrders" and "savedDate". Every member must be there with its JSON
// type (ToJson always writes all of them); other members are ignored.
// Anything else is unreadable and gives nothing, so a damaged cache is never
// mistaken for a fresh one; so is a text over kMaxCachedBytes, unparsed (a
// list within the limits is far smaller), and a text nested deeper than an
// answer may be is not even built, and sets `tooDeep`. What it reads is kept
// within the limits.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/RawCloudAdsBanner.h"
#include "ads/cloudbanners/CloudAdsBanner.h"
#include "util/IRequestBody.h"

struct CloudAdsBannerCollection : IRequestBody {
  static constexpr size_t kMaxBanners = 50;
  static constexpr size_t kMaxTextBytes = 4096;
  static constexpr double kMaxHoursAhead = 24;
  static constexpr size_t kMaxCachedBytes = size_t{8} << 20;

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
  void KeepWithinLimits();

  static std::optional<CloudAdsBannerCollection> FromJson(std::string_view text, bool* tooDeep = nullptr);

  // The records turned into new typed banners, in order, at every call.
  std::vector<std::unique_ptr<CloudAdsBanner>> All() const;

  template <class T>
  std::vector<std::shared_ptr<T>> GetBanner() const {
    std::vector<std::shared_ptr<T>> unclicked, clicked;
    for (const RawCloudAdsBanner& raw : banners) {
      if (raw.adsId != T::kAdsId) continue;
      std::unique_ptr<CloudAdsBanner> banner = raw.ToBanner();
      T* typed = dynamic_cast<T*>(banner.get());
      if (!typed) continue;
      banner.release();
      std::shared_ptr<T> kept(typed);
      (kept->IsNotClicked() ? unclicked : clicked).push_back(std::move(kept));
    }
    unclicked.insert(unclicked.end(), std::make_move_iterator(clicked.begin()), std::make_move_iterator(clicked.end()));
    return unclicked;
  }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"banners", &CloudAdsBannerCollection::banners},
                           JsonField{"bannerOrders", &CloudAdsBannerCollection::bannerOrders},
                           JsonField{"savedDate", &CloudAdsBannerCollection::savedDate});
  }
};
