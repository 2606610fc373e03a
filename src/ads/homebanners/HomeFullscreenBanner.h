#pragma once
// HomeFullscreenBanner: Home's full-screen banner.
//   "HomeFullscreenBannerAds"  BannerAds, id "home-fullscreen" (active, so
//                              its frame step runs while the panel is hidden)
//   "HomeFullscreenBanner"     its gShow, inactive until a banner is chosen:
//     "Background" (inactive until its picture arrives), "Image", "Text",
//     "Open" -> BannerAds.OnClick, "Close" -> BannerAds.Close, then hides
//     the panel.
namespace engine {
class Transform;
}
class BannerAds;

namespace HomeFullscreenBanner {

inline constexpr const char* kPanelName = "HomeFullscreenBanner";

BannerAds* Build(engine::Transform* canvas);

}  // namespace HomeFullscreenBanner
