// GameController: the geometry of touches — which boxes a touch reaches and
// in which order, the hit tests, the hit-area scale and the line tests the
// note box, the tutorial and the mode controllers use.
//
// Only the x of a touch enters the search: whether a box can be hit depends
// on where the box stands against the hit line, not on the finger's height.
#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "gameplay/BoxBase.h"
#include "gameplay/BoxCandidates.h"
#include "gameplay/GameController.h"
#include "ui/GameObjectPool.h"

namespace {

// Works out which note boxes a touch can reach and where boxes stand against the screen's lines.
// SearchBoxesAtLine moves the touch to the height of the hit line, collects the boxes lying on it
// and, failing that, those within a speed-dependent margin. The result is the member list
// boxesNearPerfectArea, returned by reference and cleared by the next search, so a caller that
// needs it longer must copy it. The miss test uses the same body extent and margin as the near
// test.
constexpr std::string_view kPassedLongBoxLine = "have box miss press ";

float WorldY(const engine::Transform* t) { return t ? t->position().y : 0.0f; }
float LocalY(const engine::Transform* t) { return t ? t->localPosition().y : 0.0f; }

}  // namespace

float GameController::HeadHalfHeight() { return GameConstants::DBSIZE / 2; }

// How far a box reaches above its position: its size less the half head below, but at least half a
// head. With a half head of 50, a sizeY of 300 reaches 250 up, and a sizeY of 80 gives 50 instead
// of 30.
float GameController::BodyExtent(const BoxBase& box) { return std::max(HeadHalfHeight(), box.sizeY - HeadHalfHeight()); }

// Compares with the box's local x, so the touch must be given in the same space. Both edges count
// as inside.
bool GameController::IsInBoxColumn(float x, const BoxBase& box, float extraHalfWidth) {
  const float boxX = box.transform()->localPosition().x;
  const float half = BoxBase::SIZE_X + extraHalfWidth;
  return boxX - half <= x && x <= boxX + half;
}

// A touched box is accepted again only from a long pool and only when the caller asks for touched
// ones; an opponent's box is never accepted.
bool GameController::IsTouchable(const BoxBase& box, bool isLongPool, bool includeTouched) {
  return !box.isOpponent && ((isLongPool && includeTouched) || !box.isTouched);
}

// The margin grows with the scroll speed: at twice the base speed it doubles, unless MAXMTTAREA is
// lower. A base speed of 0 takes the cap and avoids the division.
float GameController::GetHitAreaScale() const {
  return baseBoxSpeed != 0 ? std::min(GameConstants::MAXMTTAREA, boxSpeed / baseBoxSpeed) : GameConstants::MAXMTTAREA;
}

const std::vector<engine::Ref<BoxBase>>& GameController::GetBoxesNearPerfectArea(engine::Vec3 point, bool forHold,
                                                                                 bool includeTouched) {
  const engine::Transform* line = GetPerfectArea(isNoteDownToUp);
  if (!line) {
    // Cleared so that a missing line does not return the boxes of the previous search.
    boxesNearPerfectArea.clear();
    return boxesNearPerfectArea;
  }
  return SearchBoxesAtLine(WorldY(line), point, forHold, includeTouched, TaggedPools::ByKey, false);
}

const std::vector<engine::Ref<BoxBase>>& GameController::SearchBoxesAtLine(float lineY, engine::Vec3 point,
                                                                           bool forHold, bool includeTouched,
                                                                           TaggedPools tagged, bool highestFirst) {
  boxesNearPerfectArea.clear();
  const engine::Vec3 q{point.x, lineY, point.z};
  ForEachBoxCandidate(
      *this, forHold,
      [&](BoxBase& box, bool isLongPool, bool) {
        if (IsTouchOnBox(q, &box, isLongPool, includeTouched)) boxesNearPerfectArea.emplace_back(&box);
        return false;
      },
      tagged);
  // The wider pass runs only when no box was hit exactly, so a near box never competes with an
  // exact one. Boxes marked isMustTouchExactly stay out of it.
  if (!includeTouched && boxesNearPerfectArea.empty()) {
    ForEachBoxCandidate(
        *this, forHold,
        [&](BoxBase& box, bool isLongPool, bool) {
          if (!box.isMustTouchExactly && IsTouchNearBox(q, &box, isLongPool, false))
            boxesNearPerfectArea.emplace_back(&box);
          return false;
        },
        tagged);
  }
  std::sort(boxesNearPerfectArea.begin(), boxesNearPerfectArea.end(),
            [highestFirst](const engine::Ref<BoxBase>& a, const engine::Ref<BoxBase>& b) {
              // The smaller priority number wins whatever the height; height only breaks ties.
              // Priority 0 at y 300 comes before priority 1 at y 100, while two boxes of equal
              // priority go lowest first unless highestFirst is set.
              if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
              const float ya = LocalY(a->transform());
              const float yb = LocalY(b->transform());
              return highestFirst ? ya > yb : ya < yb;
            });
  return boxesNearPerfectArea;
}

bool GameController::IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) {
  if (!box || !IsTouchable(*box, isLongPool, includeTouched) || !IsInBoxColumn(point.x, *box, 0)) return false;
  const float by = WorldY(box->transform());
  return by - HeadHalfHeight() <= point.y && point.y <= by + BodyExtent(*box);
}

bool GameController::IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) {
  if (!box || !IsTouchable(*box, isLongPool, includeTouched) || !IsInBoxColumn(point.x, *box, BoxBase::EXTRA_X))
    return false;
  const float by = WorldY(box->transform());
  const float margin = GameConstants::OBOXT * GetHitAreaScale();
  // A long box is never reached late by its head: the hit line still lies
  // on its body then, which the extent above covers.
  const float late = box->sizeY >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE ? 0.0f : margin;
  // With a margin of 20, a single note at y 0 and extent 50 accepts line heights from -20 to 70; a
  // long one of extent 250 accepts -20 to 250.
  return point.y >= by - margin && point.y <= by + late + BodyExtent(*box);
}

bool GameController::HasPlayerNoteOnScreen() {
  if (!bottom1Transform || !topTransform) return false;
  float lower = WorldY(bottom1Transform.get());
  float upper = WorldY(topTransform.get());
  // With notes travelling upward the two marks trade places as lower and upper bound.
  if (isNoteDownToUp) std::swap(lower, upper);
  return ForEachBoxCandidate(*this, false, [&](BoxBase& box, bool, bool) {
    const float by = WorldY(box.transform());
    return !box.isOpponent && lower <= by && by <= upper;
  });
}

bool GameController::HasPassedUntouchedBox(engine::Vec3 /*point*/) {
  return ForEachBoxCandidate(*this, false, [&](BoxBase& box, bool, bool isDefaultLong) {
    if (box.isOpponent || box.isTouched || !IsBoxPassTouchArea(&box)) return false;
    if (isDefaultLong) engine::Log::Info(std::string(kPassedLongBoxLine) + box.gameObject()->name());
    return true;
  });
}

bool GameController::IsBoxPassTouchArea(BoxBase* box) {
  if (!box || !tTapArea) return false;
  // Passed means that the box's top plus the margin lies strictly below the tap area. Long boxes
  // get the margin here too, unlike in IsTouchNearBox.
  return WorldY(box->transform()) + BodyExtent(*box) + GameConstants::OBOXT * GetHitAreaScale() <
         WorldY(tTapArea.get());
}

bool GameController::IsBoxTouchLine(BoxBase* box) {
  // The line follows the box's own direction, not the controller's, and the tolerance below is not
  // scaled by speed.
  const engine::Transform* line = box ? GetPerfectArea(box->isNoteDownToUp) : nullptr;
  if (!line) return false;
  const float lineY = WorldY(line);
  const float by = WorldY(box->transform());
  return lineY - GameConstants::OBOXT <= by && by <= lineY + GameConstants::OBOXT;
}

bool GameController::IsBoxOverLine(BoxBase* box, float margin) {
  const engine::Transform* line = box ? GetPerfectArea(box->isNoteDownToUp) : nullptr;
  return line && WorldY(box->transform()) <= WorldY(line) - margin;
}

// The screen lines are compared by their local y with the box's world y;
// without the line no box has crossed it.
bool GameController::isTriggerEnterBottom1(BoxBase* box) {
  return box && bottom1Transform && WorldY(box->transform()) <= LocalY(bottom1Transform.get());
}

bool GameController::isTriggerExitBottom1(BoxBase* box) {
  // The box has left once its position is a full sizeY below the line: with the line at -500 and a
  // sizeY of 300, from -800 downward.
  return box && bottom1Transform && LocalY(bottom1Transform.get()) - WorldY(box->transform()) >= box->sizeY;
}

bool GameController::isTriggerEnterTop(BoxBase* box) {
  // Stays true for as long as the box is at or below the line, so it reports a state and not a
  // single crossing.
  return box && topTransform && WorldY(box->transform()) <= LocalY(topTransform.get());
}
