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
  Play();
}

void RoundRingEffect::Restart() {
  elapsed = 0;
  const bool kept = grow_.valid() && !grow_.core()->finished();
  // A ring taken back early may still carry tweens other than its own.
  if (!kept) engine::Tweens::KillByTarget(transform());
  transform()->set_localScale({0, 0, 0});
  if (auto* ring = GetComponent<engine::SpriteRenderer>()) {
    if (!kept) engine::Tweens::KillByTarget(ring);
    ring->color.a = 1;
  }
}

void RoundRingEffect::Play() {
  auto* ring = GetComponent<engine::SpriteRenderer>();
  // Alive at their ends between showings (no auto kill): a restart reads
  // the cleared scale and full opacity as their start again.
  if (grow_.valid() && !grow_.core()->finished()) {
    grow_.Restart();
  } else {
    grow_ = engine::DoScale(transform(), kEndScale, time);
    grow_.SetAutoKill(false);
  }
  if (!ring) return;
  if (fade_.valid() && !fade_.core()->finished()) {
    fade_.Restart();
  } else {
    fade_ = engine::DoFade(ring, 0, time);
    fade_.SetAutoKill(false);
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

void RoundRingEffect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(pool);
  grow_ = {};
  fade_ = {};
}

}  // namespace Skipstone
