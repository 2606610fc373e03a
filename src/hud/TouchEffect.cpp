/*
 * Plays a lane's splash, then counts down the timer armed by ReturnAfter and puts the object back
 * into its pool; a non-null returnPool_ is what marks the timer as running.
 */
#include "hud/TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/GameObjectPool.h"

namespace {

template <class T>
bool InRange(int lane, const std::vector<T>& list) {
  return lane >= 0 && lane < static_cast<int>(list.size());
}

}  // namespace

void TouchEffect::Play(int lane) {
  if (particle) {
    // The colour goes in before the system plays, so the new particles start with it.
    SetColorId(lane);
    if (auto* own = gameObject()->GetComponent<engine::ParticleSystem>()) own->Play(true);
  }
  if (InRange(lane, listTrigger) && listTrigger[lane]) listTrigger[lane]->Trigger();
}

void TouchEffect::SetColorId(int lane) {
  if (particle && InRange(lane, colorLane)) particle->startColor = colorLane[lane];
}

void TouchEffect::SetEffectDirection(bool flip) {
  if (particle) particle->transform()->set_localScale({1, flip ? -1.0f : 1.0f, 1});
}

void TouchEffect::ReturnAfter(std::shared_ptr<GameObjectPool> pool, float seconds) {
  returnPool_ = std::move(pool);
  returnIn_ = seconds;
}

void TouchEffect::Update() {
  if (!returnPool_) return;
  returnIn_ -= engine::Time::deltaTime();
  if (returnIn_ > 0) return;
  // The member is emptied before PutBack, so one timer gives one return, and the local pointer
  // keeps the pool alive during the call.
  const std::shared_ptr<GameObjectPool> pool = std::move(returnPool_);
  returnPool_.reset();
  pool->PutBack(engine::Ref<engine::GameObject>(gameObject()));
}

void TouchEffect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(particle);
  for (auto& trigger : listTrigger) map.Remap(trigger);
}
