/*
 * Tick starts the outward tween, whose completion calls ScaleBack; both use the rest scale stored
 * by Awake.
 */
#include "ui/ImageScaleTick.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void ImageScaleTick::Awake() { restScale = transform()->localScale().xy(); }

void ImageScaleTick::Tick(int /*bpm*/) {
  transform()->set_localScale({restScale.x, restScale.y, 0});
  // The tween may complete after this component is gone, so the callback tests a Ref instead of
  // using a bare this.
  engine::Ref<ImageScaleTick> self(this);
  engine::DoScale(transform(), engine::Vec3{scale.x, scale.y, 0}, time).OnComplete([self] {
    if (self) self->ScaleBack();
  });
}

void ImageScaleTick::ScaleBack() { engine::DoScale(transform(), engine::Vec3{restScale.x, restScale.y, 0}, time); }
