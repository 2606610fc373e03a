#pragma once
// GunController: the shooting mode's gun: a model at the foot of the stage
// and a sight on the hit line. The newest one registers itself as `ins` (in
// Awake), so `ins` is empty in every other mode; the HUD hides and shows its
// object around stage animations and end screens (GameUI::showGun, filled
// while a gun lives). Each gun template
// ("guns/" + id, listed by GunsConfig) names its gun (`gunID`) and its
// visible model (`gunTrans`), which the gun panel shows.
//
// Steering: a finger (or the mouse button off mobile) dragged sideways
// anywhere slides the sight along its line, relative to where the sight was
// when the touch began: half the screen's width sweeps the whole range
// [sightMinX, sightMaxX]. The body's yaw follows the sight. Only the first
// touch counts; the frame a touch begins moves nothing, and a lift leaves
// sight and body where they are.
//
// Shooting: a shot plays the muzzle effect, the shot sound (when the gun
// sound setting is on), swells the sight and punches the body's pitch in one
// 0.15 s sequence whose id is the sight; a burst loops it and replays the
// effect and rewinds the sound at each loop's end. Every shot first ends the
// one running (StopShotEffLoop), so at most one runs.
//
// Decisions:
// - The start values (sightStartX, gunStartPosition, gunStartRotation) are
//   applied in Start; `ins` stays set in Awake, where the HUD relies on it.
// - This engine draws turns about z only, so the body's yaw and pitch do not
//   show by themselves: `aimTrans`, a part of the model, turns in the
//   screen's plane by the yaw's change from its centre (kAimRest minus that
//   change), which points the drawn barrel after the sight. The gun panel
//   copies the template, which is never started, so it shows the model
//   unturned.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"

class GunController : public engine::Component {
  ENGINE_COMPONENT(GunController)

 public:
  static constexpr float kShotScale = 1.6f;
  static constexpr float kSwellSeconds = 0.05f;
  static constexpr float kRecoilSeconds = 0.1f;
  static constexpr float kShotSeconds = 0.15f;
  static constexpr engine::Vec3 kRecoilPunch{-5, 0, 0};
  static constexpr int kRecoilVibrato = 2;
  static constexpr float kRecoilElasticity = 1;
  // The yaw moves 86 degrees over the sight's range, held within these bounds.
  static constexpr float kYawSpan = 86;
  static constexpr float kMinYaw = -63;
  static constexpr float kMaxYaw = 23;
  // The drawn aim's angle at the centre of the yaw (the model's barrel points
  // along its +x, so 90 points it up the screen).
  static constexpr float kAimRest = 90;

  static inline engine::Ref<GunController> ins;

  engine::Ref<engine::Transform> gunSightTrans;
  engine::Ref<engine::Transform> gunTrans;
  engine::Ref<engine::Transform> aimTrans;
  engine::Ref<engine::ParticleSystem> gunShotEff;
  engine::Ref<engine::AudioSource> audioSource;
  std::string gunID;
  float touchStartX = 0;
  float sightXAtTouch = 0;
  float sightStartX = 0;
  engine::Vec3 gunStartPosition{0.5f, -1.15f, -8};
  engine::Vec3 gunStartRotation{-13, -20, 0};
  float sightMinX = -3;
  float sightMaxX = 3;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  // The drag step.
  void Update() override;

  // The sight's bounds; the caller passes minX below maxX.
  void SetGunPosXConfig(float minX, float maxX);
  // The three shot operations are virtual only so that a test's gun can
  // record what a controller asks of it.
  virtual void PlayShotEff() { Shoot(false); }
  virtual void PlayShotEffLoop() { Shoot(true); }
  // Ends the shot animation at once: scale 1, the rest pitch and roll, the
  // yaw kept; a playing effect and sound go on.
  virtual void StopShotEffLoop();
  // The running shot animation (empty when none runs).
  const engine::Sequence& shotSequence() const { return shot_; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void BeginDrag(float screenX);
  void DragTo(float screenX);
  void Shoot(bool repeat);
  void PlayShotSound();
  void TurnAim(float yaw);

  engine::Sequence shot_;
  engine::ScopedHook<void(bool)> showGun_;
};
