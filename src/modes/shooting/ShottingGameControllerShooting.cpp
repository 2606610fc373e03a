// ShottingGameController: the touch handling, the shooting and release
// passes and the sight tests.
#include <algorithm>

#include "app/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "gameplay/BoxBase.h"
#include "gameplay/BoxCandidates.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"

namespace {

// The sight of the live gun, or none.
const engine::Transform* LiveSight() {
  const GunController* gun = GunController::ins.get();
  return gun ? gun->gunSightTrans.get() : nullptr;
}

// Notes of the player that are shown take part in the passes.
bool TakesPart(const BoxBase& note) { return !note.isOpponent && note.isShowNote; }

// Every base call of the passes is for touch index 0 with zero positions.
constexpr int kTouchIndex = 0;

}  // namespace

void ShottingGameController::HandleTouch() {
  if (!LiveSight()) return;
  if (engine::Application::isMobilePlatform()) {
    if (engine::Input::touchCount() == 0) return;
    switch (engine::Input::GetTouch(0).phase) {
      case engine::TouchPhase::Began:
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        ShootNotes();
        return;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        StopShooting();
        return;
    }
    return;
  }
  if (engine::Input::GetMouseButton(0)) ShootNotes();
  if (engine::Input::GetMouseButtonUp(0)) StopShooting();
}

float ShottingGameController::SightMargin() const {
  const float base = GameConstants::DBSPEED;
  if (base == 0) return 1;
  return std::clamp(sightMarginFactor * boxSpeed / base, 0.0f, 1.0f);
}

bool ShottingGameController::InSight(const BoxBase& note, engine::Vec3 sight) const {
  const engine::Vec3 at = note.transform()->position();
  const float half = GameConstants::DBSIZE / 2;
  return sight.x >= at.x - kSightHalfWidth && sight.x <= at.x + kSightHalfWidth && sight.y >= at.y - half &&
         sight.y <= at.y + std::max(half, note.sizeY);
}

bool ShottingGameController::InSightWithMargin(const BoxBase& note, engine::Vec3 sight, float margin) const {
  const engine::Vec3 at = note.transform()->position();
  const float half = kSightHalfWidth + margin;
  return sight.x >= at.x - half && sight.x <= at.x + half && sight.y >= at.y - margin &&
         sight.y <= at.y + std::max(margin, note.sizeY);
}

bool ShottingGameController::IsInSight(const BoxBase& note) const {
  const engine::Transform* sight = LiveSight();
  return sight && InSight(note, sight->position());
}

bool ShottingGameController::IsInSightWithMargin(const BoxBase& note) const {
  const engine::Transform* sight = LiveSight();
  return sight && InSightWithMargin(note, sight->position(), SightMargin());
}

// The notes of this pass in pool order: short, every special pool (all of
// them short here), long.
void ShottingGameController::ListPassNotes() {
  passNotes_.clear();
  ForEachBoxCandidate(
      *this, false,
      [this](BoxBase& note, bool, bool isDefaultLongPool) {
        if (TakesPart(note)) passNotes_.push_back({engine::Ref<BoxBase>(&note), isDefaultLongPool, false});
        return false;
      },
      TaggedPools::AsShort);
}

void ShottingGameController::ShootNotes() {
  GunController* gun = GunController::ins.get();
  const engine::Transform* sightTransform = LiveSight();
  if (!gun || !sightTransform) return;
  const engine::Vec3 sight = sightTransform->position();
  const float margin = SightMargin();
  ListPassNotes();
  // Phase 1, strict: short and special notes, then long ones in sight.
  for (PassNote& entry : passNotes_) {
    BoxBase* note = entry.note.get();
    if (!note || entry.isLong) continue;
    const bool inSight = InSight(*note, sight);
    if (inSight && !note->isTouched) {
      TryTouchBox(note, kTouchIndex, {}, {});
      gun->PlayShotEff();
      entry.handled = true;
    } else if (!inSight && note->isTouched) {
      HandleTouchEnd(note, kTouchIndex);
      entry.handled = true;
    }
  }
  bool burst = false;
  for (PassNote& entry : passNotes_) {
    BoxBase* note = entry.note.get();
    if (!note || !entry.isLong || !InSight(*note, sight)) continue;
    if (note->isTouched) {
      HandleLongTouch(note, kTouchIndex, {});
    } else {
      TryTouchBox(note, kTouchIndex, {}, {});
      gun->PlayShotEffLoop();
      burst = true;
    }
    entry.handled = true;
  }

  // Phase 2, lenient, for what phase 1 left.
  for (const PassNote& entry : passNotes_) {
    BoxBase* note = entry.note.get();
    if (!note || entry.handled || entry.isLong) continue;
    const bool inSight = InSightWithMargin(*note, sight, margin);
    if (inSight && !note->isTouched) {
      TryTouchBox(note, kTouchIndex, {}, {});
      gun->PlayShotEff();
    } else if (!inSight && note->isTouched) {
      HandleTouchEnd(note, kTouchIndex);
    }
  }
  for (const PassNote& entry : passNotes_) {
    BoxBase* note = entry.note.get();
    if (!note || entry.handled || !entry.isLong) continue;
    const bool inSight = InSightWithMargin(*note, sight, margin);
    if (inSight && note->isTouched) {
      HandleLongTouch(note, kTouchIndex, {});
    } else if (inSight) {
      TryTouchBox(note, kTouchIndex, {}, {});
      if (!burst) gun->PlayShotEffLoop();
      burst = true;
    } else if (note->isTouched && !note->IsTouchEnd()) {
      HandleTouchEnd(note, kTouchIndex);
      // Only a long note newly touched in this pass keeps the burst going.
      if (!burst) gun->StopShotEffLoop();
    }
  }
}

void ShottingGameController::StopShooting() {
  GunController* gun = GunController::ins.get();
  if (!gun || !boxSquareLongPool) return;
  passNotes_.clear();
  for (const auto& object : boxSquareLongPool->inUseObjects)
    if (BoxBase* note = object ? object->GetComponent<BoxBase>() : nullptr)
      if (TakesPart(*note) && note->isTouched && !note->IsTouchEnd())
        passNotes_.push_back({engine::Ref<BoxBase>(note), true, false});
  for (const PassNote& entry : passNotes_) {
    if (BoxBase* note = entry.note.get()) {
      HandleTouchEnd(note, kTouchIndex);
      gun->StopShotEffLoop();
    }
  }
}
