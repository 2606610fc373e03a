/*
 * Plays a sprite list by gathered frame time. Play and Stop set the counter and flag that Update
 * works from, and all three draw through UpdateSprite.
 */
#include "ui/ImageAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void ImageAnimate::Play() {
  elapsed = 0;
  frameIndex = 0;
  isPlaying = true;
  UpdateSprite(0);
}

void ImageAnimate::Stop() {
  isPlaying = false;
  frameIndex = frameCount() - 1;
  UpdateSprite(frameIndex);
}

void ImageAnimate::UpdateSprite(int index) {
  if (spriteList.empty() || index < 0) return;
  // The counter may run past the list in a loop, so it wraps here: with 4 sprites, index 9 shows
  // sprite 1. The empty check above also keeps the modulo from dividing by zero.
  const std::shared_ptr<engine::Sprite>& sprite = spriteList[static_cast<size_t>(index % frameCount())];
  if (engine::Image* target = image.get()) target->sprite = sprite;
  if (engine::SpriteRenderer* target = spriteRenderer.get()) target->sprite = sprite;
}

void ImageAnimate::Start() {
  image = GetComponent<engine::Image>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (autoPlay) Play();
}

void ImageAnimate::Update() {
  if (spriteList.empty() || (!image && !spriteRenderer) || timeChange <= 0 || !isPlaying) return;
  if (!isLoop && frameIndex > frameCount()) return;
  elapsed += engine::Time::deltaTime();
  if (elapsed <= timeChange) return;
  elapsed -= timeChange;
  // Draws before counting on, so afterwards the counter is one ahead of the sprite shown: with 3
  // sprites the third step shows sprite 2 and leaves the counter at 3.
  UpdateSprite(frameIndex);
  ++frameIndex;
  if (frameIndex >= frameCount() && !isLoop) isPlaying = false;
}

void ImageAnimate::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(spriteRenderer);
}
