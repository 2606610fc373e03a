#include "modes/skipstone/RoundRingEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "modes/skipstone/Pool.h"

namespace Skipstone {

void RoundRingEffect::Init(Pool* from, engine::Color color) {
  pool = engine::Ref<Pool>(from);
  if (auto* ring = GetComponent<engine::SpriteRenderer>()) ring->color = color;
}

void RoundRingEffect::OnEnable() { elapsed = 0; }

void RoundRingEffect::Update() {
  elapsed += engine::Time::deltaTime();
  if (elapsed > time) ReturnToPool();
}

void RoundRingEffect::ReturnToPool() {
  if (pool) {
    pool->ReturnItem(gameObject(), false);
  } else {
    gameObject()->SetActive(false);
  }
}

void RoundRingEffect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(pool);
}

}  // namespace Skipstone
