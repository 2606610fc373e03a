// GameController: the camera (zoom, stage zoom, focus on a character and on
// an object, the automatic focus change). The stage moves; the camera stays
// in place.
//
// Decisions:
// - The automatic focus change treats a list whose first member is none as
//   empty: nothing changes, not even the time of the last change.
// - A new object follow ends the running one first, so the old follow
//   never places the stage while the move onto the new object runs.
#include <cmath>
#include <vector>

#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"

namespace {

// Character focus and object focus both shift the stage's position, while zoom changes either the
// camera's size or the stage's scale. Object focus takes priority: while it is on, character focus
// requests are dropped. It runs in two phases, a tween onto the object and then a per-frame
// follow, which ends by moving the stage back to the origin. The automatic change picks a singer
// from the current and next box, and shares its focus state and last change time across calls.
constexpr float kFocusMoveSeconds = 0.5f;

// A new move of the camera or the stage first stops the running ones: the
// tweens are found by their target.
void KillTweensOf(const engine::Object* target) {
  if (auto* tweens = engine::TweenManager::Current()) tweens->KillByTarget(target);
}

}  // namespace

void GameController::SetCameraZoom(float zoom, float duration) {
  if (!mainCamera) return;
  const float size = CameraSizeForZoom(zoom);
  // A zoom of -1 asks for an infinite size: refused before anything changes.
  if (!std::isfinite(size)) return;
  KillTweensOf(mainCamera.get());
  // A zero or negative size still stops the running zoom, but leaves the camera at the size it had
  // reached.
  if (!(size > 0)) return;
  if (duration <= 0) {
    mainCamera->orthographicSize = size;
    return;
  }
  engine::DoOrthoSize(mainCamera.get(), size, duration);
}

void GameController::SetMapZoom(float zoom, float duration) {
  if (!background) return;
  engine::Transform* stage = background->transform();
  KillTweensOf(stage);
  // The focus move has this controller as its tween target, so the kill by stage above does not
  // find it.
  StopFocusMove();
  const float f = zoom + 1;
  mapZoom = f;
  // Below zero the factor divides instead of multiplying: zoom 1 gives f = 2 and twice the base
  // scale, zoom -3 gives f = -2 and half of it.
  const float scale = f >= 0 ? f * baseMapScale : -baseMapScale / f;
  engine::DoScale(stage, scale, duration);
}

void GameController::FocusCharacter(Character* character) {
  if (isFocusingObject || !background) return;
  focusTimer = 0;
  engine::Transform* stage = background->transform();
  KillTweensOf(stage);
  const engine::Vec3 at = stage->localPosition();
  // With no character or a locked focus, only x returns to 0; height, depth and focusedCharacter
  // stay as they are.
  if (!character || isFocusLocked) {
    MoveStageFocus({0, at.y, at.z});
    return;
  }
  focusedCharacter = engine::Ref<Character>(character);
  const Character* other = nullptr;
  if (mapData && character == mapData->myPlayer.get()) other = mapData->opPlayer.get();
  if (mapData && character == mapData->opPlayer.get()) other = mapData->myPlayer.get();
  // The edge facing the other character is used: the left one when standing to its right,
  // otherwise the right one, also when there is no other.
  const bool rightOfOther = other && character->GetCenterPosition().x > other->GetCenterPosition().x;
  float x = rightOfOther ? character->GetLeftPosition().x : character->GetRightPosition().x;
  float y = 0;
  // A focus transform overrides the edge and is the only source of a height.
  if (engine::Transform* focus = character->GetFocusTransform()) {
    x = focus->position().x;
    y = focus->position().y;
  }
  // The offset is relative to where the stage is now: at x 1 with the point at x 3, the stage goes
  // to -2. A y of exactly 0 counts as no height and sends the stage to y 0.
  MoveStageFocus({at.x - x, y == 0 ? 0 : at.y - y, 0});
}

// Callers must have checked background. A running or finished move on the same stage is redirected
// where possible; otherwise it is killed and a new tween built.
void GameController::MoveStageFocus(engine::Vec3 to) {
  engine::Transform* stage = background->transform();
  if (focusMoveStage_.get() == stage && focusMove_.ChangeEndValue(to)) return;
  focusMove_.Kill();
  focusMoveStage_ = engine::Ref<engine::Transform>(stage);
  focusMove_ = engine::DoLocalMove(stage, to, kFocusMoveSeconds);
  // Without auto-kill the finished tween stays available, so the next call can give it a new end
  // value.
  focusMove_.SetTarget(this).SetAutoKill(false);
}

void GameController::UpdateFocusObject() {
  if (!isFocusingObject || !isFollowingObject || !background) return;
  engine::Transform* stage = background->transform();
  // A duration of -1 follows without a time limit. A destroyed object ends the follow too.
  if (focusObject && (focusObjectDuration == -1 || focusObjectElapsed < focusObjectDuration)) {
    focusObjectElapsed += engine::Time::deltaTime();
    const engine::Vec3 moved = focusObject->transform()->localPosition() - focusObjectStart;
    const float scale = stage->localScale().x;
    // The position is computed from the recorded starts, so no error builds up over frames. The
    // object's local movement is scaled to match the stage: 2 units at scale 1.5 shift the stage 3
    // units the other way.
    stage->set_position(focusBackgroundStart - engine::Vec3{moved.x * scale, moved.y * scale, moved.z * scale});
    return;
  }
  // Clearing the flags lets FocusCharacter work again.
  isFocusingObject = isFollowingObject = false;
  focusObjectDuration = -1;
  MoveStageFocus({0, 0, 0});
}

void GameController::FocusObject(engine::GameObject* object) {
  if (!object || !background) return;
  focusObject = engine::Ref<engine::GameObject>(object);
  isFocusingObject = true;
  // The per-frame follow stays off until the tween completes, so the two don't both place the
  // stage, and the approach doesn't count towards the duration.
  isFollowingObject = false;
  focusObjectElapsed = 0;
  engine::Transform* stage = background->transform();
  KillTweensOf(stage);
  StopFocusMove();
  const engine::Vec3 at = stage->localPosition();
  const engine::Vec3 target = object->transform()->position();
  engine::Ref<GameController> self(this);
  engine::DoLocalMove(stage, {at.x - target.x, at.y - target.y, 0}, kFocusMoveSeconds).OnComplete([self] {
    if (self) self->BeginFollowFocusObject();
  });
}

// The starts are recorded only once the stage has arrived, so the follow begins with zero
// displacement and no jump, even if the object moved meanwhile.
void GameController::BeginFollowFocusObject() {
  if (!background || !focusObject) return;
  isFollowingObject = true;
  focusBackgroundStart = background->transform()->position();
  focusObjectStart = focusObject->transform()->localPosition();
}

namespace {

// Focuses the first member; false (nothing done) when there is none.
bool FocusOn(GameController& game, const std::vector<engine::Ref<Character>>& list) {
  Character* first = list.empty() ? nullptr : list.front().get();
  if (!first) return false;
  game.FocusCharacter(first);
  game.lastFocusChangeTime = engine::Time::timeSinceLevelLoad();
  return true;
}

// The side's tag lookup into `found` (emptied first), a list the caller keeps.
const std::vector<engine::Ref<Character>>& SideOf(const MapData& stage, bool opponent, std::string_view tag,
                                                  std::vector<engine::Ref<Character>>& found) {
  found.clear();
  if (opponent)
    stage.GetOpPlayer(tag, found);
  else
    stage.GetMyPlayer(tag, found);
  return found;
}

bool IsOpponentCharacter(const MapData& stage, const Character* character) {
  if (!character) return false;
  if (character == stage.opPlayer.get()) return true;
  for (const auto& member : stage.opPlayers)
    if (member.get() == character) return true;
  return false;
}

}  // namespace

void GameController::CheckFocusCharacterChange(BoxBase* box) {
  if (!box || !mapData) return;
  const MapData& stage = *mapData;
  const float now = engine::Time::timeSinceLevelLoad();
  const BoxBaseData* note = box->boxBaseData.get();
  // A companion section bypasses the side and timing rules below, even when no companion matches
  // the tag.
  if (stage.isUseGfSection && note && note->gfSection && stage.companionPlayer) {
    focusSingers.clear();
    stage.GetCompanionPlayer(box->noteTag, focusSingers);
    if (FocusOn(*this, focusSingers)) isFocusOnOpponent = note->mustHitSection;
    return;
  }
  // The side is derived again from the character actually in focus, as FocusCharacter can change
  // it without updating this flag.
  isFocusOnOpponent = IsOpponentCharacter(stage, focusedCharacter.get());
  const bool longEnough = now - lastFocusChangeTime > GameConstants::MINTCF;
  const BoxBase* next = box->nextBox.get();
  // Looks ahead: a next box with another side or tag takes the focus early, provided the last
  // change is older than MINTCF and the gap between the boxes exceeds MINDCF.
  const bool nextChanges = next && (next->isOpponent != box->isOpponent || next->noteTag != box->noteTag) &&
                           longEnough &&
                           next->transform()->localPosition().y - box->transform()->localPosition().y >
                               GameConstants::MINDCF;
  // A box with no predecessor sets the focus without waiting for MINTCF. It too prefers the next
  // box, so an opponent's opening box followed by a player's one focuses the player.
  if (!box->previousBox || nextChanges) {
    const BoxBase& from = next ? *next : *box;
    if (FocusOn(*this, SideOf(stage, from.isOpponent, from.noteTag, focusSingers))) isFocusOnOpponent = from.isOpponent;
    return;
  }
  focusSingers.clear();
  stage.GetPlayer(box->noteTag, focusSingers);
  const Character* singer = focusSingers.empty() ? nullptr : focusSingers.front().get();
  // Characters are compared by tag, not identity. A missing focus or singer counts as the same,
  // leaving the decision to the side alone.
  const bool sameCharacter = !focusedCharacter || !singer || focusedCharacter->tag == singer->tag;
  if (sameCharacter && isFocusOnOpponent == box->isOpponent) return;
  // Here the current box's singer is out of focus; the change still waits for MINTCF, so quick
  // alternation does not swing the stage back and forth.
  if (!longEnough) return;
  if (FocusOn(*this, SideOf(stage, box->isOpponent, box->noteTag, focusSingers))) isFocusOnOpponent = box->isOpponent;
}
