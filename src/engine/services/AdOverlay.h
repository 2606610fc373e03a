#pragma once
// AdOverlay: the seam through which a local full-screen ad is put on screen.
//
// LocalAdsProvider calls ShowOverlay when a full-screen ad starts. The
// overlay draws whatever stands for the ad (a full-screen panel with a close
// button, in a window) and reports back through the events it was given:
// `clicked` any number of times, `closed` exactly once. The default overlay
// draws nothing and closes after a set number of frames, which is what
// headless runs and tests use; the UI module can install a drawn one.
#include <functional>
#include <string>

#include "engine/services/AdsProvider.h"

namespace engine {

struct AdOverlayContent {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  std::string title;  // "Test interstitial ad" and the like
};

struct AdOverlayEvents {
  std::function<void()> clicked;
  std::function<void()> closed;
};

using ShowAdOverlay = std::function<void(const AdOverlayContent& content, AdOverlayEvents events)>;

}  // namespace engine
