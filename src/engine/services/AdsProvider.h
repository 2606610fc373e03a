#pragma once
// AdsProvider: the interface the game shows ads through. The implementation
// in this tree is LocalAdsProvider (a local test provider); a store build
// would add one over an ad network's SDK.
//
// Every callback reaches game code on the main thread, at a frame start
// (PostToMainThread), never inside the call that caused it: a provider whose
// SDK calls back on its own threads hands each callback over the same way.
//
// One ad unit (kind + ad unit id) holds at most one loaded ad. Full-screen
// kinds are used up by Show and must be loaded again; a banner stays loaded
// and is shown and hidden until destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

const char* AdKindName(AdKind kind);
// Kinds that may pay a reward when watched to the end.
constexpr bool AdKindPaysReward(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

enum class BannerPosition { Top, Bottom };

// The application's state as an SDK reports it: sent to the background
// (paused) or brought back to the foreground (resumed).
enum class AppState { Background, Foreground };
const char* AppStateName(AppState state);

struct BannerSize {
  int width = 0;  // pixels
  int height = 0;
};

struct AdReward {
  std::string type = "reward";
  double amount = 1;
};

// The callbacks of one ad unit; each is optional.
struct AdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> shown;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void()> clicked;
  std::function<void()> closed;
  std::function<void(const AdReward& reward)> rewardEarned;
  // The ad earned money: an ISO currency code and the value in micros.
  std::function<void(const std::string& currency, int64_t value)> paid;
};

struct AdUnit {
  AdKind kind = AdKind::Interstitial;
  std::string id;
  BannerPosition bannerPosition = BannerPosition::Bottom;  // banners only
};

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;

  // Starts loading; the listener (kept for the unit until the next Load)
  // hears loaded or failedToLoad, and later the show callbacks. A banner is
  // visible as soon as it has loaded, unless hidden.
  virtual void Load(const AdUnit& unit, AdListener listener) = 0;
  virtual bool IsReady(AdKind kind, std::string_view unitId) const = 0;
  // Full-screen kinds: shows a loaded ad (shown, then clicked / rewardEarned,
  // then closed) or reports failedToShow. Banners: makes a loaded banner visible.
  virtual void Show(AdKind kind, std::string_view unitId) = 0;
  virtual void HideBanner(std::string_view unitId) = 0;
  virtual void DestroyBanner(std::string_view unitId) = 0;
  virtual bool IsBannerVisible(std::string_view unitId) const = 0;
  // True while a full-screen ad covers the game.
  virtual bool isShowingFullScreen() const = 0;
  // The displayed banner's size in pixels; zeros when there is none.
  virtual BannerSize bannerSize(std::string_view unitId) const = 0;
  // The volume (0..1) ads play their sound at.
  virtual void SetApplicationVolume(float volume) = 0;
  // Application-state notices, delivered like the ad callbacks, for as long
  // as the returned handle is kept.
  [[nodiscard]] virtual Subscription AddAppStateListener(std::function<void(AppState)> listener) = 0;
  // The ad network's short lower-case name, as analytics report it.
  virtual std::string_view networkName() const = 0;
};

}  // namespace engine
