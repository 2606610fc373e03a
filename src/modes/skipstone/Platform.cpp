#include "modes/skipstone/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Skipstone {

void Platform::SetSprite(int noteId, std::shared_ptr<engine::Sprite> icon) {
  noteID = noteId;
  if (!sprite) return;
  const bool standing = icon && icon->pivot().y == 0;
  sprite->gameObject()->SetActive(true);
  sprite->sprite = std::move(icon);
  sprite->transform()->set_localPosition({0, kIconHeight, standing ? kStandingIconDepth : 0.0f});
}

void Platform::SetSprite(int noteId) {
  noteID = ((noteId % 4) + 4) % 4;
  if (!sprite) return;
  sprite->gameObject()->SetActive(true);
  sprite->sprite = noteID < static_cast<int>(noteSprites.size()) ? noteSprites[noteID] : nullptr;
}

void Platform::SetSpriteColor(engine::Color c) {
  if (sprite) sprite->color = {c.r, c.g, c.b, sprite->color.a};
}

void Platform::Hit(bool perfect) {
  if (!anim) return;
  anim->SetTrigger(kHitTrigger);
  if (perfect) anim->SetTrigger(kPerfectTrigger);
}

void Platform::PrepareFlash() {
  if (!meshRenderer || flash_.IsActive()) return;
  // Kept at its end between flashes (no auto kill) and restarted: each
  // fade reads the mesh's opacity as its start again.
  flash_ = engine::NewSequence();
  flash_.Append(engine::DoMaterialFade(meshRenderer.get(), 1, kFlashHalfSeconds))
      .Append(engine::DoMaterialFade(meshRenderer.get(), 0, kFlashHalfSeconds))
      .SetLoops(kFlashCount)
      .SetTarget(this)
      .SetAutoKill(false)
      .Pause();
}

void Platform::PlayFailEff() {
  if (!meshRenderer) return;
  PrepareFlash();
  flash_.Restart();
}

void Platform::Reset() {
  if (!meshRenderer) return;
  flash_.Pause();
  meshRenderer->material().color.a = 0;
}

void Platform::RemapReferences(const engine::CloneMap& map) {
  map.Remap(anim);
  map.Remap(sprite);
  map.Remap(meshRenderer);
  // The flash fades this platform's own material: it and the flash are
  // made with the platform (a pooled copy, made before play), not at the
  // first miss. The original's flash stays the original's.
  flash_ = {};
  if (meshRenderer) meshRenderer->material();
  PrepareFlash();
}

}  // namespace Skipstone
