#include "hud/TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/GameObjectPool.h"

void TouchEffect::SetEffectDirection(bool reversed) {
  if (particle) particle->transform()->set_localScale({1, reversed ? -1.0f : 1.0f, 1});
}

void TouchEffect::Play(int lane) {
  const bool inColours = lane >= 0 && lane < static_cast<int>(colorLane.size());
  if (particle) {
    if (inColours) particle->startColor = colorLane[lane];
    particle->Play();
  }
  if (lane >= 0 && lane < static_cast<int>(listTrigger.size()) && listTrigger[lane]) listTrigger[lane]->Trigger();
}

void TouchEffect::ReturnAfter(std::shared_ptr<GameObjectPool> pool, float seconds) {
  returnPool_ = std::move(pool);
  returnIn_ = seconds;
}

void TouchEffect::Update() {
  if (!returnPool_) return;
  returnIn_ -= engine::Time::deltaTime();
  if (returnIn_ > 0) return;
  const std::shared_ptr<GameObjectPool> pool = std::move(returnPool_);
  returnPool_.reset();
  pool->PutBack(engine::Ref<engine::GameObject>(gameObject()));
}

void TouchEffect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(particle);
  for (auto& trigger : listTrigger) map.Remap(trigger);
}
