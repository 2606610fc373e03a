#pragma once
// CloudAdsBannersView: Home's cloud banners, built after the rest of the
// screen (the banner kinds and their flow: CloudAdsBannerController); the
// home screen stacks the home banner among its controls, under its popups,
// and the full-screen banner and force-update panel over everything.
//   "CloudAdsBanners"        CloudAdsBannerController over the four items
//   "FullscreenCloudBanner"  inactive, full-screen and taking touches:
//                            "Background", "Icon", "Content", "Button"
//                            (-> OnClick) and "Close", which hides it
//   "HomeCloudBanner"        inactive, at kHomeBannerPosition: "Prev", "Icon",
//                            "Content", "Button" (-> OnClick) and "Next",
//                            left to right, apart
//   "ForceUpdatePanel"       inactive, full-screen and taking touches, with
//                            no way to close it: "Icon", "Content", "Button"
//                            (-> OnClick)
//   "CustomerSupport/SupportCloudBanner"
//                            inactive, inside the support screen (built
//                            before this): "Icon", "Content", "Button"
// "Icon" and "Background" are ImageLoaders over their RawImage.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class CloudAdsBannerController;

namespace CloudAdsBannersView {

inline constexpr const char* kHomeBannerName = "HomeCloudBanner";
inline constexpr const char* kFullScreenName = "FullscreenCloudBanner";
inline constexpr const char* kForceUpdateName = "ForceUpdatePanel";
inline constexpr engine::Vec2 kHomeBannerPosition{0, 105};
inline constexpr engine::Vec2 kHomeBannerSize{500, 130};
inline constexpr engine::Vec2 kSupportBannerPosition{0, -145};

CloudAdsBannerController* Build(engine::Transform* canvas);

}  // namespace CloudAdsBannersView
