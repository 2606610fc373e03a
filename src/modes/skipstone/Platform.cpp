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

void Platform::PlayFailEff() {
  if (!meshRenderer) return;
  engine::Tweens::KillByTarget(this);
  engine::Sequence flash = engine::NewSequence();
  flash.Append(engine::DoMaterialFade(meshRenderer.get(), 1, kFlashHalfSeconds))
      .Append(engine::DoMaterialFade(meshRenderer.get(), 0, kFlashHalfSeconds))
      .SetLoops(kFlashCount)
      .SetTarget(this);
}

void Platform::Reset() {
  if (!meshRenderer) return;
  engine::Tweens::KillByTarget(this);
  meshRenderer->material().color.a = 0;
}

void Platform::RemapReferences(const engine::CloneMap& map) {
  map.Remap(anim);
  map.Remap(sprite);
  map.Remap(meshRenderer);
  // The flash fades this platform's own material: it is made with the
  // platform (a pooled copy, made before play), not at the first flash.
  if (meshRenderer) meshRenderer->material();
}

}  // namespace Skipstone
