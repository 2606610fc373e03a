#pragma once
// ForceUpdateCloudBanner: asks players of an outdated build of this app to
// update. GamePackageId is the first of the record's gamePackageIds (none
// when the list is empty) and GameVersion its gameVersion.
//
// IsOutdated: true only when GamePackageId is exactly (case-sensitive) the
// running app's identifier and GameVersion differs in any way from the
// running version (no ordering: an older or newer version alike, and an
// empty one, count as outdated). It logs the package id and the running
// version first.
//
// OnClick posts the click report only: the banner is never marked clicked,
// so it stays first among its kind on every later selection.
#include <optional>
#include <string>
#include <string_view>

#include "ads/cloudbanners/CloudAdsBanner.h"

class ForceUpdateCloudBanner final : public CloudAdsBanner {
 public:
  static constexpr std::string_view kAdsId = "force-update";

  std::string GameVersion;
  std::optional<std::string> GamePackageId;

  bool IsOutdated() const;
  void OnClick() override;
};
