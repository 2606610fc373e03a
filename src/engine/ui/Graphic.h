#pragma once
// Graphic: the base of UI components that draw in their RectTransform
// (Image, RawImage, Text) and that touches can hit.
//
// Drawn colour = material colour * color * the tint set by CrossFadeColor
// (controls use it for pressed and disabled looks) with the tint's alpha
// (CrossFadeAlpha), times the alpha of the CanvasGroups above. Plain settings
// are public fields; a change shows in the next frame drawn.
//
// A graphic is hit by a screen point when it is a raycastTarget, active and
// enabled, inside a canvas with a GraphicRaycaster, its rectangle contains
// the point (rotation and scale included), every mask above it contains the
// point, and no CanvasGroup above it blocks raycasts. Its colour does not
// matter: a fully transparent image still takes touches (that is how
// invisible hit areas are made).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderContext;

// What the canvas hands a graphic to draw with.
struct GraphicDrawState {
  const Canvas* canvas = nullptr;  // the root canvas: maps world points to the screen
  float alpha = 1;                 // CanvasGroup alpha
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Optional shared material; its colour multiplies the graphic's.
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this object (nullptr outside a canvas);
  // kept while the scene has not changed (SceneVersion.h).
  Canvas* canvas() const;

  // Colour of the last cross-fade (white, opaque by default). The fade is
  // applied at once; the duration is accepted for callers that pass one.
  void CrossFadeColor(Color target, float duration = 0, bool ignoreTimeScale = true, bool useAlpha = false);
  void CrossFadeAlpha(float alpha, float duration = 0, bool ignoreTimeScale = true);
  Color tintColor() const { return tint_; }

  // The colour the graphic draws with under `groupAlpha`.
  Color DrawColor(float groupAlpha = 1) const;
  // Sizes the rectangle to the content's own size (an image's sprite);
  // nothing for graphics without one.
  virtual void SetNativeSize() {}

  // --- for the canvas ---------------------------------------------------------
  // True when the screen point lies in this graphic's rectangle.
  virtual bool IsRaycastHit(Vec2 screenPoint) const;
  // The rectangle's corners on the screen (bl, tl, tr, br).
  Quad ScreenQuad(const Canvas& canvas) const;
  virtual void Draw(RenderContext& ctx, const GraphicDrawState& state) const = 0;

 private:
  Color tint_ = Color::White();
  // canvas()'s last answer and the scene version it holds for (a copy
  // starts with none).
  struct FoundCanvas {
    Ref<Canvas> canvas;
    uint64_t version = 0;
    FoundCanvas() = default;
    FoundCanvas(const FoundCanvas&) {}
    FoundCanvas& operator=(const FoundCanvas&) { return *this; }
  };
  mutable FoundCanvas found_;
};

}  // namespace engine
