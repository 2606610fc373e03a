/*
 * Builds a splash object whose particle system neither loops nor starts on waking, so it stays
 * still until TouchEffect::Play runs it.
 */
#include "hud/TouchEffectTemplate.h"

#include "engine/fx/ParticleSystem.h"
#include "hud/TouchEffect.h"

namespace {

constexpr engine::Color kLaneColors[] = {
    {0.8f, 0.4f, 1.0f, 1}, {0.35f, 0.8f, 1.0f, 1}, {0.4f, 1.0f, 0.5f, 1}, {1.0f, 0.45f, 0.45f, 1}};
constexpr int kBurstCount = 14;
constexpr float kBurstSeconds = 0.35f;

}  // namespace

engine::GameObject* TouchEffectTemplate::Build(const std::string& name, engine::Transform* parent) {
  engine::GameObject* effect = engine::GameObject::New(name, parent);
  auto* splash = effect->AddComponent<engine::ParticleSystem>();
  splash->playOnAwake = false;
  splash->looping = false;
  splash->duration = kBurstSeconds;
  splash->startLifetime = {0.25f, kBurstSeconds};
  splash->startSpeed = {2.5f, 4.5f};
  splash->startSize = {0.12f, 0.28f};
  splash->shape = engine::ParticleShape::Circle;
  splash->shapeRadius = 0.1f;
  splash->rateOverTime = 0;
  // The burst's 14 particles match the maxParticles limit below, and the zero rate adds none
  // between bursts.
  splash->bursts = {engine::ParticleBurst{0, kBurstCount, 1, 0.01f}};
  splash->maxParticles = kBurstCount;
  splash->colorOverLifetime = true;
  splash->sortingOrder = 110;

  auto* touch = effect->AddComponent<TouchEffect>();
  // Play colours this reference but plays the system it finds on the object; here both are the
  // same one.
  touch->particle = engine::Ref<engine::ParticleSystem>(splash);
  touch->colorLane.assign(std::begin(kLaneColors), std::end(kLaneColors));
  touch->id = "default";
  // Outlasts the longest particle life, 0.35 s.
  touch->time = 1;
  return effect;
}
