#include "modes/skipstone/RoundRingEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "modes/skipstone/Pool.h"

namespace Skipstone {

void RoundRingEffect::Init(Pool* from, engine::Color color) {
  pool = engine::Ref<Pool>(from);
  if (auto* ring = GetComponent<engine::SpriteRenderer>()) ring->color = color;
}

void RoundRingEffect::Awake() { Restart(); }

void RoundRingEffect::OnEnable() {
  Restart();
  engine::DoScale(transform(), kEndScale, time);
  if (auto* ring = GetComponent<engine::SpriteRenderer>()) engine::DoFade(ring, 0, time);
}

void RoundRingEffect::Restart() {
  elapsed = 0;
  // A ring taken back early may still carry its last showing's tweens.
  engine::Tweens::KillByTarget(transform());
  transform()->set_localScale({0, 0, 0});
  if (auto* ring = GetComponent<engine::SpriteRenderer>()) {
    engine::Tweens::KillByTarget(ring);
    ring->color.a = 1;
  }
}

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

void RoundRingEffect::RemapReferences(const engine::CloneMap& map) { map.Remap(pool); }

}  // namespace Skipstone
