#pragma once
// Renderable: the base of components that cameras draw in the world
// (SpriteRenderer, MeshRenderer; other modules may add their own, such as a
// world-space canvas or a particle system).
//
// Each camera draws the renderables that are active and enabled, on a layer
// in its culling mask, with content, and whose bounds overlap its view,
// sorted by sorting layer value, then sortingOrder, then creation order
// (earlier first, so later ones are drawn on top).
//
// Every renderable registers itself with its world's Renderer when it is
// made (copies too), so the renderer needs no scan of all components.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"

namespace engine {

class RenderContext;

class Renderable : public Component {
 public:
  Renderable();
  Renderable(const Renderable& other);
  std::string_view TypeName() const override { return "Renderable"; }

  int sortingOrder = 0;
  // Shared with other renderers; may be empty (white, alpha blending).
  std::shared_ptr<Material> sharedMaterial;
  // This renderer's own material: on first use a private copy of the shared
  // one (or a new white one) replaces sharedMaterial, so changing it affects
  // this renderer alone.
  Material& material();

  int sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int id) { sortingLayerID_ = id; }
  // The layer's name; setting an undeclared name declares it (see SortingLayers).
  std::string sortingLayerName() const;
  void set_sortingLayerName(std::string_view name);

  // World-space axis-aligned bounds of what this renderer draws.
  virtual Rect bounds() const = 0;
  // True when some camera drew it in the last frame.
  bool isVisible() const;

  // --- for the renderer and for subclasses in other modules ---------------
  // Nothing to draw (no sprite, empty mesh): skipped without culling.
  virtual bool HasContent() const { return true; }
  // Draws into the current camera's view: ctx.camera() is set and
  // ctx.WorldToScreen maps world points. Subclasses record their own entry
  // in the draw list through the context's draw calls.
  virtual void Draw(RenderContext& ctx) const = 0;
  // How a sprite mask frames it (SpriteMask.h); none by default.
  virtual SpriteMaskInteraction MaskInteraction() const { return SpriteMaskInteraction::None; }
  // The material colour (white without one).
  Color materialColor() const { return sharedMaterial ? sharedMaterial->color : Color::White(); }
  BlendMode blendMode() const { return sharedMaterial ? sharedMaterial->blendMode : BlendMode::Alpha; }
  // Set by the renderer when a camera draws this renderable.
  void MarkDrawn(uint64_t frame) const { drawnFrame_ = frame; }

 private:
  int sortingLayerID_ = 0;
  // The private copy material() made; a copy of this renderer makes its own.
  std::weak_ptr<Material> ownMaterial_;
  mutable uint64_t drawnFrame_ = 0;
};

}  // namespace engine
