#pragma once
// CloudAdsBannersView: Home's cloud banners, built above the rest of the
// screen (the banner kinds and their flow: CloudAdsBannerController).
//   "CloudAdsBanners"        CloudAdsBannerController over the four items
//   "FullscreenCloudBanner"  inactive, full-screen and taking touches:
//                            "Background", "Icon", "Content", "Button"
//                            (-> OnClick) and "Close", which hides it
//   "HomeCloudBanner"        inactive, at kHomeBannerPosition: "Icon",
//                            "Content", "Next", "Prev", "Button" (-> OnClick)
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

inline constexpr engine::Vec2 kHomeBannerPosition{0, 105};
inline constexpr engine::Vec2 kHomeBannerSize{500, 130};
inline constexpr engine::Vec2 kSupportBannerPosition{0, -145};

CloudAdsBannerController* Build(engine::Transform* canvas);

}  // namespace CloudAdsBannersView
