/*
 * Jitters a camera around a stored rest position while shake time remains, then pins it there.
 * Awake settles which transform to move, OnEnable records its rest position, and Update spends
 * shakeDuration, which Shake or the registered action sets anew. The rest position must be
 * recorded before a shake displaces the camera.
 */
#include "gameplay/CameraShake.h"

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/time/Time.h"
#include "util/RandomUtil.h"

namespace {

// A uniform point inside the unit sphere, from the shared generator (so a
// seeded test sees one sequence).
engine::Vec3 RandomInsideUnitSphere() {
  std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
  std::mt19937& generator = RandomUtil::Generator();
  // Points of the cube outside the sphere are drawn again, which keeps the density even; the
  // number of draws per call therefore varies.
  for (;;) {
    const engine::Vec3 p{axis(generator), axis(generator), axis(generator)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace

void CameraShake::RegisterActions() {
  engine::ActionRegistry::RegisterFloat<CameraShake>(std::string(kTypeName) + ".Shake",
                                                     [](CameraShake& shake, float duration) { shake.Shake(duration); });
}

void CameraShake::Awake() {
  Singleton<CameraShake>::Awake();
  if (camTransform) return;
  engine::Log::Warning("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
  if (engine::Camera* main = engine::Camera::main()) camTransform = engine::Ref<engine::Transform>(main->transform());
}

void CameraShake::OnEnable() {
  if (camTransform) restPosition = camTransform->localPosition();
}

void CameraShake::Update() {
  engine::Transform* camera = camTransform.get();
  if (!camera) return;
  if (shakeDuration > 0) {
    // With shakeAmount 0.7 and 0.5 s left, the target lies within 0.35 of the rest position.
    const engine::Vec3 target = restPosition + RandomInsideUnitSphere() * (shakeAmount * shakeDuration);
    constexpr float kStep = 0.3f;  // of the way to the target each frame: smooths the jitter
    camera->set_localPosition(engine::Vec3::Lerp(camera->localPosition(), target, kStep));
    // A decreaseFactor of 2 uses up a 1 s shake in 0.5 s.
    shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    camera->set_localPosition(restPosition);
  }
}

void CameraShake::RemapReferences(const engine::CloneMap& map) { map.Remap(camTransform); }
