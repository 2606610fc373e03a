#pragma once
// Image: a sprite drawn in the rectangle, tinted by its colour. Without a
// sprite it is a plain coloured rectangle (white by default).
//
// Types (ImageType, drawn by the renderer's DrawSprite):
//  - Simple: the sprite stretched over the rectangle; with preserveAspect it
//    is fitted inside it at its own aspect ratio, centred.
//  - Sliced: nine-slice with the sprite's border, the border keeping its size
//    (border pixels / pixelsPerUnit canvas units).
//  - Filled: only fillAmount (0..1) of the sprite is shown, cut by fillMethod
//    from fillOrigin (see FillMethod in render/RenderContext.h); a fill of 0
//    draws nothing.
// overrideSprite, when set, is shown instead of sprite (controls use it for
// their pressed look). SetNativeSize sizes the rectangle to the sprite's
// pixels / pixelsPerUnit, where pixelsPerUnit is the sprite's pixels per
// unit over the canvas's reference pixels per unit (100 and 100 by default:
// one canvas unit per sprite pixel).
#include <memory>

#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class Image : public Graphic, public ILayoutElement, public LayoutInputs {
  ENGINE_COMPONENT(Image)

 public:
  Image() = default;
  explicit Image(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;

  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // The sprite drawn: overrideSprite, else sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  float pixelsPerUnit() const;
  void SetNativeSize() override;

  // Layout: the sprite's native size is preferred (none without a sprite).
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override;
  float preferredHeight() const override;

  void Draw(RenderContext& ctx, const GraphicDrawState& state) const override;

  void Awake() override;
  void OnDestroy() override;
  // What the preferred size follows: the shown sprite's size and pixels per unit.
  bool LayoutInputsChanged() override;

 private:
  float fillAmount_ = 1;
  struct SeenSprite {
    bool shown = false;
    Rect rect;
    float pixelsPerUnit = 0;
    bool operator==(const SeenSprite&) const = default;
  };
  SeenSprite seen_;
};

}  // namespace engine
