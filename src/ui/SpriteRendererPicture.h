#pragma once
// SpriteRendererPicture: shows on a screen canvas what a world sprite
// renderer shows, for a world object (a stage character, animated and on
// the beat) that must appear inside a UI panel no camera sees through.
// Every LateUpdate the image takes the renderer's sprite and colour; the
// renderer itself is switched off when the picture starts, so the world
// does not draw it a second time. The image lags the renderer's animator
// by one frame (animators step after LateUpdate).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class SpriteRendererPicture : public engine::Component {
  ENGINE_COMPONENT(SpriteRendererPicture)

 public:
  engine::Ref<engine::SpriteRenderer> source;
  engine::Ref<engine::Image> image;

  void Start() override;
  void LateUpdate() override;

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(source);
    map.Remap(image);
  }
};
