#pragma once
// BannerData: one home or week banner of the banner list (JSON members as
// the fields are named).
//   gameId    the game the banner is for: this game's id (package id +
//             ".Android"), or "Android" for every game on the platform; a
//             week banner needs "android" in it, in any letter case
//   adsId     the slot the banner fills (a BannerAds id)
//   url       opened on a tap
//   imageUrl  the picture; empty for none
//   bgUrl     the background picture; empty for none
//   text      the label
//   week      the week the banner stands for; empty for other banners
#include <string>
#include <tuple>

#include "util/IRequestBody.h"

struct BannerData {
  std::string week;
  std::string text;
  std::string gameId;
  std::string adsId;
  std::string url;
  std::string imageUrl;
  std::string bgUrl;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameId", &BannerData::gameId}, JsonField{"adsId", &BannerData::adsId},
                           JsonField{"url", &BannerData::url}, JsonField{"imageUrl", &BannerData::imageUrl},
                           JsonField{"bgUrl", &BannerData::bgUrl}, JsonField{"text", &BannerData::text},
                           JsonField{"week", &BannerData::week});
  }
};
