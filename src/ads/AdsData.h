#pragma once
// AdsData: the ads identifiers of this build, the data asset "AndroidAdsData"
// (content/ads/AndroidAdsData.json): the ads application id and one ad unit
// id per ad kind, plus the label rules of the authoring import.
//
// Load() is the only accessor, called for every use. The first call of a
// world reads the asset; every later call copies each non-empty remote
// override (GameConstants ADSBANNER, ADSFULLID, ADSREWARD, ADSREFULL,
// ADSOPENID) over its unit id first, so an id that arrives later takes
// effect at the next ad request. A missing or unreadable asset gives null
// (and is read again next time); callers skip their request then.
//
// ImportFromText (authoring only, the game never calls it) fills the ids
// from `importText`: label and value lines in pairs, the label matched
// lower-cased against each rule's `key` (and not its `notKey`); the second
// line is the application id. The ids are then checked in order ("~" in the
// application id, "/" in each unit id); the first bad one is logged and
// emptied and the check stops.
#include <memory>
#include <string>
#include <string_view>

#include "util/MappingKey.h"

class AdsData {
 public:
  static constexpr std::string_view kAssetPath = "ads/AndroidAdsData";
  static constexpr std::string_view kOddLinesError = "So lượng dòng text cần phải là số chẵn";
  static constexpr std::string_view kImportSuccessLog = "Success!!!! Import thanh cong!!!!!";

  static std::shared_ptr<AdsData> Load();
  // The loaded asset, or null before the first Load of this world.
  static const std::shared_ptr<AdsData>& ins();

  std::string importText;
  MappingKey bannerUnitIdMapping;
  MappingKey interstitialUnitIdMapping;
  MappingKey rewardedUnitIdMapping;
  MappingKey rewardedInterstitialUnitIdMapping;
  MappingKey appOpenUnitIdMapping;
  std::string adsAppId;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  std::string rewardedInterstitialUnitId;
  std::string appOpenUnitId;

  void ImportFromText();

 private:
  static std::shared_ptr<AdsData>& Stored();
  static std::shared_ptr<AdsData> ReadAsset();
  void ApplyRemoteOverrides();
};
