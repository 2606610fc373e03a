#pragma once
// CloudAdsBanner: one cross-promotion banner ready to show, made from a
// RawCloudAdsBanner by ToBanner. The kind is the class (no kind derives from
// another): HomeCloudBanner ("home-banner"), FullScreenBanner
// ("home-fullscreen"), SupportCloudBanner ("support"), ForceUpdateCloudBanner
// ("force-update", its own file) and EmptyBanner for any other adsId, which
// carries no values and which no selection returns.
//
// IsNotClicked asks the banner cache store for the clicked mark of Id.
// OnClick marks the banner clicked (so later selections put it behind the
// unclicked ones of its kind) and posts the click report; opening the link
// and the analytics event belong to the item that was tapped.
#include <string>
#include <string_view>

class CloudAdsBanner {
 public:
  virtual ~CloudAdsBanner() = 0;

  std::string Id;
  std::string AdsId;
  std::string Content;
  std::string GameUrl;
  std::string BackgroundUrl;
  std::string IconUrl;

  bool HasBackground() const { return !BackgroundUrl.empty(); }
  bool IsNotClicked() const;
  virtual void OnClick();

 protected:
  CloudAdsBanner() = default;
  CloudAdsBanner(const CloudAdsBanner&) = default;
  CloudAdsBanner& operator=(const CloudAdsBanner&) = default;

  // Posts the click report for Id; the answer is not read.
  void PostClick() const;
};

// kAdsId: the record's adsId that makes the kind.
class HomeCloudBanner final : public CloudAdsBanner {
 public:
  static constexpr std::string_view kAdsId = "home-banner";
};
class FullScreenBanner final : public CloudAdsBanner {
 public:
  static constexpr std::string_view kAdsId = "home-fullscreen";
};
class SupportCloudBanner final : public CloudAdsBanner {
 public:
  static constexpr std::string_view kAdsId = "support";
};
class EmptyBanner final : public CloudAdsBanner {};
