// GameController: touch input. Every handled frame turns the fingers (the
// primary mouse button where the platform is not a mobile one) into presses,
// holds and releases of note boxes and into wrong taps; objects in the two
// prevent-touch lists block the lanes under them.
//
// Decisions:
// - Touch code never reads the music time: what a press reaches and how it
//   is rated depend only on where the boxes stand in the frame that handles
//   it.
// - The lists of a frame are the controller's own (touchedNow,
//   boxesNearPerfectArea, releasedBoxes) and are rewritten, not made anew.
// - touchList holds the boxes themselves; a box's Ref reads empty once its
//   object is destroyed, and such entries are skipped.
#include <algorithm>
#include <cmath>

#include "app/LevelController.h"
#include "engine/fx/Collider.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "gameplay/BoxBase.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace {

bool HoldsBoxId(const std::vector<engine::Ref<BoxBase>>& boxes, int boxID) {
  return std::any_of(boxes.begin(), boxes.end(), [boxID](const engine::Ref<BoxBase>& b) { return b && b->boxID == boxID; });
}

void AddOnce(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* object) {
  if (!object) return;
  const engine::Ref<engine::GameObject> ref(object);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void Remove(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* object) {
  if (!object) return;
  std::erase(list, engine::Ref<engine::GameObject>(object));
}

}  // namespace

void GameController::HandleTouch() {
  if (LevelController::ins && LevelController::ins->isBotPlay) return;
  if (!mainCamera) return;  // no way to place a touch in the world
  if (engine::Application::isMobilePlatform()) {
    HandleFingers();
  } else {
    HandleMouse();
  }
}

engine::Vec3 GameController::TouchWorldPoint(engine::Vec2 screen) const {
  return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void GameController::PressBoxes(engine::Vec3 searchPoint, engine::Vec2 touchPoint,
                                std::vector<engine::Ref<BoxBase>>& touched) {
  const std::vector<engine::Ref<BoxBase>>& near = GetBoxesNearPerfectArea(searchPoint, false, false);
  if (near.empty() || !near.front()) return;
  const engine::Ref<BoxBase> first = near.front();
  resultRecord->OnPressedLane(first->lane);
  TryTouchBox(first.get(), 0, searchPoint, touchPoint);
  if (!first) return;
  touched.push_back(first);
  const engine::Ref<BoxBase> linked = first->relationshipBox;
  if (!linked || linked->isTouched || !linked->IsMustTouch()) return;
  TryTouchBox(linked.get(), 0, searchPoint, touchPoint);
  if (linked) touched.push_back(linked);
}

void GameController::HoldBoxes(engine::Vec3 searchPoint, int touchIndex, std::vector<engine::Ref<BoxBase>>* held) {
  const std::vector<engine::Ref<BoxBase>>& near = GetBoxesNearPerfectArea(searchPoint, true, true);
  // By index: a hold step may ask for candidates again.
  for (size_t i = 0; i < near.size(); ++i) {
    const engine::Ref<BoxBase> box = near[i];
    if (!box) continue;
    HandleLongTouch(box.get(), touchIndex, searchPoint);
    if (held) held->push_back(box);
    if (box && box->relationshipBox) HandleLongTouch(box->relationshipBox.get(), touchIndex, searchPoint);
  }
}

void GameController::HandleFingers() {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  if (touches.empty()) {
    touchList.clear();
    preventTouchDownObjects.clear();
    preventTouchUpObjects.clear();
    return;
  }
  touchedNow.clear();
  bool anyDown = false;
  const float containerY = boxsContainer ? boxsContainer->transform()->localPosition().y : 0.0f;
  for (size_t i = 0; i < touches.size(); ++i) {
    const int index = static_cast<int>(i);
    const engine::Touch& touch = touches[i];
    const engine::Vec3 w = TouchWorldPoint(touch.position);
    const engine::Vec3 s{w.x, std::fabs(containerY - w.y), 0};
    switch (touch.phase) {
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        anyDown = true;
        if (!IsPointOverObjects(preventTouchDownObjects, w)) HoldBoxes(s, index, &touchedNow);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled: {
        if (IsPointOverObjects(preventTouchUpObjects, w)) break;
        const std::vector<engine::Ref<BoxBase>>& near = GetBoxesNearPerfectArea(s, false, true);
        for (size_t k = 0; k < near.size(); ++k) {
          const engine::Ref<BoxBase> box = near[k];
          if (!box) continue;
          HandleTouchEnd(box.get(), index);
          if (box && box->relationshipBox) HandleTouchEnd(box->relationshipBox.get(), index);
        }
        break;
      }
      case engine::TouchPhase::Began:
        anyDown = true;
        if (IsPointOverObjects(preventTouchDownObjects, w)) break;
        PressBoxes(s, {w.x, w.y}, touchedNow);
        HandleTouches({w.x, w.y}, touchedNow);
        break;
    }
  }
  EndTouchFrame();
  if (anyDown) return;
  preventTouchDownObjects.clear();
  preventTouchUpObjects.clear();
}

void GameController::HandleMouse() {
  using engine::Input;
  const bool down = Input::GetMouseButtonDown(0);
  const bool held = Input::GetMouseButton(0);
  const bool up = Input::GetMouseButtonUp(0);
  if (!down && !held && !up) return;
  const engine::Vec3 w = TouchWorldPoint(Input::mousePosition());
  const float containerY = boxsContainer ? boxsContainer->transform()->position().y : 0.0f;
  const engine::Vec3 s{w.x, std::fabs(containerY - w.y), 0};
  if ((down || held) && IsPointOverObjects(preventTouchDownObjects, w)) return;
  if (down) {
    PressBoxes(s, {w.x, w.y}, touchList);
    HandleTouches({w.x, w.y}, touchList);
  }
  if (held) HoldBoxes(s, 0, nullptr);
  boxesNearPerfectArea.clear();
  if (!up) return;
  ReleaseMouseBoxes();
}

void GameController::TryTouchBox(BoxBase* box, int /*touchIndex*/, engine::Vec3 /*point*/, engine::Vec2 touchPoint) {
  if (!box || !IsPressLine(touchPoint.x, touchPoint.y)) return;
  if (!box->isOpponent) {
    const engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    const float lineY = line ? line->position().y : 0.0f;
    const float containerY = boxsContainer ? boxsContainer->transform()->localPosition().y : 0.0f;
    box->touchedBox(lineY - box->transform()->position().y, containerY);
  }
  touchedBoxObject = engine::Ref<engine::GameObject>(box->gameObject());
}

void GameController::HandleTouches(engine::Vec2 point, const std::vector<engine::Ref<BoxBase>>& touched) {
  // A lucky item on the press line takes the press before the lanes do.
  if (LuckyItemManager* lucky = LuckyItemManager::ins.get(); lucky && IsPressLine(point.x, point.y)) {
    const engine::Transform* line = GetPerfectArea(isNoteDownToUp);
    const float lineY = line ? line->position().y : 0.0f;
    if (lucky->HandleTouch({point.x, lineY, 0}, isNoteDownToUp)) {
      PlayTouchAnim(GetLanePress(point.x, false), isNoteDownToUp);
      return;
    }
  }
  if (!touched.empty() || !IsPressLine(point.x, point.y)) return;
  const int lane = GetLanePress(point.x, false);
  if (!HasPlayerNoteOnScreen()) {
    PlayTouchAnim(lane, isNoteDownToUp);
    return;
  }
  resultRecord->OnPressedLane(lane);
  const int laneCount = static_cast<int>(defaulBoxPos.size());
  if (lane < 0 || lane >= laneCount || HasPassedUntouchedBox({point.x, point.y, 0})) return;
  MissPressButton(lane, isNoteDownToUp);
}

int GameController::GetLanePress(float x, bool /*downToUp*/) {
  int nearest = -1;
  float best = 0;
  for (size_t lane = 0; lane < defaulBoxPos.size(); ++lane) {
    if (!defaulBoxPos[lane]) continue;
    const float distance = std::fabs(defaulBoxPos[lane]->position().x - x);
    if (nearest < 0 || distance < best) {
      nearest = static_cast<int>(lane);
      best = distance;
    }
  }
  return nearest;
}

// A press above the horizontal through the world origin never touches a note.
bool GameController::IsPressLine(float /*x*/, float y) { return y <= 0; }

bool GameController::IsPointOverObjects(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                        engine::Vec3 point) {
  for (const auto& object : objects) {
    const auto* collider = object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!collider) continue;
    const engine::Bounds bounds = collider->bounds();
    const engine::Vec3 half = bounds.extents();
    if (bounds.center.x - half.x < point.x && point.x < bounds.center.x + half.x &&
        bounds.center.y - half.y < point.y && point.y < bounds.center.y + half.y)
      return true;
  }
  return false;
}

void GameController::PushObjectPreventTouchDown(engine::GameObject* object) { AddOnce(preventTouchDownObjects, object); }
void GameController::PushObjectPreventTouchUp(engine::GameObject* object) { AddOnce(preventTouchUpObjects, object); }
void GameController::RemoveObjectPreventTouchDown(engine::GameObject* object) { Remove(preventTouchDownObjects, object); }
void GameController::RemoveObjectPreventTouchUp(engine::GameObject* object) { Remove(preventTouchUpObjects, object); }

// Mode controllers whose notes must raise no chart event on a hit or a miss
// call this once their set-up is done; this class never does.
void GameController::IgnoreEventTouchNote() {
  if (!Kovra::EventHandler::ins) return;
  for (const auto& event : Kovra::EventHandler::ins->noteEvents) {
    if (!event) continue;
    if (event->eventType != GameEventPoint::TOUCHED_NOTE && event->eventType != GameEventPoint::MISS_NOTE) continue;
    event->eventType = GameEventPoint::NONE;
    event->ignoreGenerateNote = true;
  }
}

void GameController::EndTouchFrame() {
  for (size_t i = 0; i < touchList.size(); ++i) {
    const engine::Ref<BoxBase> box = touchList[i];
    if (box && !HoldsBoxId(touchedNow, box->boxID)) box->touchEnd();
  }
  std::swap(touchList, touchedNow);
  touchedNow.clear();
  boxesNearPerfectArea.clear();
}

void GameController::ReleaseMouseBoxes() {
  // A release takes each box off touchList; the copy keeps the walk whole.
  releasedBoxes.assign(touchList.begin(), touchList.end());
  for (const engine::Ref<BoxBase>& box : releasedBoxes) HandleTouchEnd(box.get(), 0);
  releasedBoxes.clear();
  touchList.clear();
  preventTouchDownObjects.clear();
  preventTouchUpObjects.clear();
}
