/*
 * Copies sprite and colour from a switched-off renderer to an image.
 */
#include "ui/SpriteRendererPicture.h"

void SpriteRendererPicture::Start() {
  if (engine::SpriteRenderer* renderer = source.get()) renderer->set_enabled(false);
  // Fills the image at once instead of waiting for the first LateUpdate.
  LateUpdate();
}

void SpriteRendererPicture::LateUpdate() {
  const engine::SpriteRenderer* renderer = source.get();
  engine::Image* picture = image.get();
  if (!renderer || !picture) return;
  picture->sprite = renderer->sprite;
  picture->color = renderer->color;
}
