#pragma once
// CameraShake: a small shaker for a camera other than the game scene's
// (that one is shaken by the game controller). Shake(duration) sets the
// remaining shake time; each frame, while time remains, the camera moves
// 30 % of the way towards a random point around its rest position, at an
// amplitude of shakeAmount per second of remaining time, so the jitter
// fades out linearly. At rest the camera is held at its rest position
// every frame, so nothing else may move that camera's local position
// while the shaker is enabled.
//
// camTransform is set in content; when missing it is the main camera's,
// taken when the shaker is created. The rest position is taken each time
// the shaker is enabled.
#include "app/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"

class CameraShake : public Singleton<CameraShake> {
  ENGINE_COMPONENT(CameraShake)

 public:
  static void RegisterActions();

  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  engine::Vec3 restPosition{};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Shake(float duration) { shakeDuration = duration; }

  void RemapReferences(const engine::CloneMap& map) override;
};
