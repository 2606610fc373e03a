/*
 * Ties a drawable component to the world's renderer and its sorting-layer table: both constructors
 * register the object, and the frame stamp left by DrawCamera later answers isVisible.
 */
#include "engine/render/Renderable.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderable::Renderable() { Renderer::Get().Register(this); }

Renderable::Renderable(const Renderable& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      sharedMaterial(other.sharedMaterial),
      sortingLayerID_(other.sortingLayerID_) {
  Renderer::Get().Register(this);
}

Material& Renderable::material() {
  // Copying a renderer shares its material but leaves ownMaterial_ empty, so this comparison fails
  // and the copy clones before editing.
  if (!sharedMaterial || sharedMaterial != ownMaterial_.lock()) {
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownMaterial_ = sharedMaterial;
  }
  return *sharedMaterial;
}

std::string Renderable::sortingLayerName() const { return SortingLayers::Get().NameOf(sortingLayerID_); }

void Renderable::set_sortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayers::Get().Resolve(name); }

bool Renderable::isVisible() const {
  Renderer* r = Renderer::Find();
  // A stamp of 0 means not drawn yet.
  return r && drawnFrame_ != 0 && drawnFrame_ == r->frameCount();
}

}  // namespace engine
