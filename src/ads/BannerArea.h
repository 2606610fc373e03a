#pragma once
// BannerArea: the strip at the bottom of a screen that the banner ad covers.
// It sizes itself to the banner's height and lifts the bottom edge of the
// screen's listed elements (`listReposition`) above it, so nothing the
// player must touch lies under the banner.
//
// The ads manager publishes the shown banner's height / width in pixels in
// `heightDevideWidth` (0 while hidden). Every active frame where that differs
// from the ratio this area applied last, the area reserves canvas width x
// ratio + kMarginUnits (the banner spans the screen width), takes that height
// less its own anchored height above the bottom, and sets each listed
// element's bottom offset to the reserved height. An inactive area catches up
// at its next active frame. Show and Hide switch the area's object; neither
// changes the ratio.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

class BannerArea : public engine::Component {
  ENGINE_COMPONENT(BannerArea)

 public:
  static constexpr float kMarginUnits = 10;

  static inline engine::Ref<BannerArea> ins;
  static float heightDevideWidth;

  float appliedRatio = -1;
  std::vector<engine::Ref<engine::RectTransform>> listReposition;

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }

  // A screen's area: a strip along the bottom of `root` (a canvas), listing
  // every button under `root` anchored to the bottom edge.
  static BannerArea* AddToScreen(engine::Transform* root);

  // The height kept for the banner at `ratio` on this area's canvas.
  float ReservedHeight(float ratio) const;

 private:
  void Apply(float ratio);
};
