/*
 * Turns sideways drags into a sight position, a body yaw and a drawn aim angle, and plays each
 * shot as a tween sequence on the sight and body. BeginDrag stores an anchor and DragTo measures
 * from it every time, so small steps do not add up to an error. Drags and shots share the two
 * transforms, so each keeps the parts of the pose the other one sets.
 */
#include "modes/shooting/GunController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "hud/GameUI.h"
#include "save/SettingController.h"

void GunController::Awake() {
  ins = engine::Ref<GunController>(this);
  // Reads ins instead of capturing this, so the call reaches the newest gun.
  showGun_.Set(GameUI::showGun, [](bool shown) {
    if (ins) ins->gameObject()->SetActive(shown);
  });
}

void GunController::OnDestroy() { showGun_.reset(); }

void GunController::Start() {
  if (engine::Transform* sight = gunSightTrans.get()) {
    const engine::Vec3 at = sight->localPosition();
    // Only x is reset, so a height given to the sight by the gun's maker survives.
    sight->set_localPosition({sightStartX, at.y, at.z});
  }
  if (engine::Transform* body = gunTrans.get()) {
    body->set_localPosition(gunStartPosition);
    body->set_localEulerAngles(gunStartRotation);
  }
  TurnAim(gunStartRotation.y);
}

void GunController::Update() {
  if (engine::Application::isMobilePlatform()) {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began)
      BeginDrag(touch.position.x);
    else if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary)
      DragTo(touch.position.x);
    return;
  }
  if (engine::Input::GetMouseButtonDown(0))
    BeginDrag(engine::Input::mousePosition().x);
  else if (engine::Input::GetMouseButton(0))
    DragTo(engine::Input::mousePosition().x);
}

void GunController::BeginDrag(float screenX) {
  touchStartX = screenX;
  sightXAtTouch = gunSightTrans ? gunSightTrans->localPosition().x : 0.0f;
}

void GunController::DragTo(float screenX) {
  engine::Transform* sight = gunSightTrans.get();
  const float width = static_cast<float>(engine::Screen::width());
  if (!sight || width <= 0) return;
  const float range = sightMaxX - sightMinX;
  // With bounds -3 and 3, a drag over a quarter of the screen from x 0 adds 0.25 * 6 * 2 = 3 and
  // reaches the right bound.
  const float x = std::clamp(sightXAtTouch + (screenX - touchStartX) / width * range * 2, sightMinX, sightMaxX);
  const engine::Vec3 at = sight->localPosition();
  sight->set_localPosition({x, at.y, 0});
  // With a start yaw of -20 and a range of 6, x 3 gives -20 + 3 * 86 / 6 = 23 and x -3 gives -63;
  // a zero range skips the division.
  const float yaw = range != 0 ? std::clamp(gunStartRotation.y + x * kYawSpan / range, kMinYaw, kMaxYaw)
                               : gunStartRotation.y;
  if (engine::Transform* body = gunTrans.get()) body->set_localEulerAngles({body->localEulerAngles().x, yaw, 0});
  TurnAim(yaw);
}

void GunController::TurnAim(float yaw) {
  // At yaw 23 with a start yaw of -20 the aim stands at 90 - 43 = 47 degrees, leaning right.
  if (engine::Transform* aim = aimTrans.get()) aim->set_localEulerAngles({0, 0, kAimRest - (yaw - gunStartRotation.y)});
}

void GunController::SetGunPosXConfig(float minX, float maxX) {
  sightMinX = minX;
  sightMaxX = maxX;
}

void GunController::StopShotEffLoop() {
  engine::Transform* sight = gunSightTrans.get();
  if (sight) {
    if (auto* tweens = engine::TweenManager::Current()) tweens->KillByTarget(sight);
    // A shot killed midway leaves the sight swollen, so the scale is restored once nothing
    // animates it.
    sight->set_localScale({1, 1, 1});
  }
  shot_ = engine::Sequence();
  if (engine::Transform* body = gunTrans.get())
    body->set_localEulerAngles({gunStartRotation.x, body->localEulerAngles().y, gunStartRotation.z});
}

void GunController::PlayShotSound() {
  engine::AudioSource* sound = audioSource.get();
  if (!sound || !SettingController::IsGunSFXOn()) return;
  sound->set_time(0);
  sound->Play();
}

void GunController::Shoot(bool repeat) {
  if (gunShotEff) gunShotEff->Play();
  PlayShotSound();
  StopShotEffLoop();
  engine::Transform* sight = gunSightTrans.get();
  if (!sight) return;
  engine::Sequence shot = engine::NewSequence();
  // Swell and recoil start together at 0; the shrink starts at 0.1, as the recoil ends, and
  // finishes at 0.15.
  shot.Append(engine::DoScale(sight, kShotScale, kSwellSeconds));
  if (gunTrans) shot.Join(engine::DoPunchRotation(gunTrans.get(), kRecoilPunch, kRecoilSeconds, kRecoilVibrato, kRecoilElasticity));
  shot.Insert(kShotSeconds - kSwellSeconds, engine::DoScale(sight, 1.0f, kSwellSeconds));
  if (repeat) {
    // The callback holds a Ref and checks it, since a looping shot could otherwise reach a
    // destroyed gun.
    engine::Ref<GunController> self(this);
    shot.AppendCallback([self] {
      GunController* gun = self.get();
      if (!gun) return;
      if (gun->gunShotEff) {
        gun->gunShotEff->Stop();
        gun->gunShotEff->Play();
      }
      // Rewinds a sound still playing; one that has ended stays silent.
      if (gun->audioSource && SettingController::IsGunSFXOn()) gun->audioSource->set_time(0);
    });
    shot.SetLoops(-1);
  }
  shot.SetId(sight).SetTarget(sight);
  shot_ = shot;
}

void GunController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gunSightTrans);
  map.Remap(gunTrans);
  map.Remap(aimTrans);
  map.Remap(gunShotEff);
  map.Remap(audioSource);
}
