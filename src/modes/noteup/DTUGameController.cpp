/*
 * Adapts the base game to notes that rise. The target line is tTapArea2; boxes cross it upwards,
 * so a greater y means further along, and a long note's body hangs below its head. The tests below
 * compare heights on that footing for the perfect line, the bottom and top lines and touches.
 * UpdateTapAreaPosition also lowers the target line where the HUD's top band would otherwise reach
 * into its squares.
 */
#include "modes/noteup/DTUGameController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "gameplay/BoxBase.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/TapAreaController.h"
#include "hud/GameUI.h"

namespace {

// A missing transform counts as height 0, so callers that must tell the two apart check for null
// first.
float WorldY(const engine::Transform* t) { return t ? t->position().y : 0.0f; }
float LocalY(const engine::Transform* t) { return t ? t->localPosition().y : 0.0f; }

}  // namespace

engine::Transform* DTUGameController::GetPerfectArea(bool /*downToUp*/) { return tTapArea2.get(); }

void DTUGameController::SetPerfectArea() { perfectArea = tTapArea2; }

void DTUGameController::MoveBoxes() { ScrollContainer(boxsContainer.get(), containerYSum_, true); }

void DTUGameController::ResetBoxesContainer() {
  GameController::ResetBoxesContainer();
  // Placed after the base reset, so this position is the one that stands; the flag is the same one
  // MoveBoxes scrolls with.
  PlaceContainer(boxsContainer.get(), true);
}

bool DTUGameController::isTriggerPerfect(BoxBase* box) {
  if (!box || !tTapArea2) return false;
  // A box exactly on the line counts as having reached it. The test also acts: each call that
  // returns true runs OnBoxTriggerPrefectLine.
  if (WorldY(tTapArea2.get()) > WorldY(box->transform())) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

bool DTUGameController::IsBoxPassTouchArea(BoxBase* box) {
  if (!box || !tTapArea2) return false;
  // The tail, not the head, has to clear the line by the hit margin. With the line at 3, a body of
  // 2 and a margin of 0.5, the head must be above 5.5.
  return WorldY(box->transform()) - BodyExtent(*box) - GameConstants::OBOXT * GetHitAreaScale() >
         WorldY(tTapArea2.get());
}

bool DTUGameController::IsBoxOverLine(BoxBase* box, float margin) {
  // The margin raises the line: with the line at 3 and a margin of 0.5 the result is true from 3.5
  // on.
  return box && tTapArea2 && WorldY(box->transform()) >= WorldY(tTapArea2.get()) + margin;
}

// As in the base, the lines are compared by their local y with the box's
// world y; without the line no box has crossed it.
bool DTUGameController::isTriggerExitBottom1(BoxBase* box) {
  // Subtracting sizeY makes leaving later than entering: with the line at -4 and a sizeY of 1, a
  // box enters at -4 and leaves at -3.
  return box && bottom1Transform && LocalY(bottom1Transform.get()) <= WorldY(box->transform()) - box->sizeY;
}

bool DTUGameController::isTriggerEnterBottom1(BoxBase* box) {
  return box && bottom1Transform && LocalY(bottom1Transform.get()) <= WorldY(box->transform());
}

bool DTUGameController::isTriggerEnterTop(BoxBase* box) {
  return box && topTransform && LocalY(topTransform.get()) <= WorldY(box->transform());
}

bool DTUGameController::IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) {
  // No extra column width here, whereas IsTouchNearBox widens the column by BoxBase::EXTRA_X.
  if (!box || !IsTouchable(*box, isLongPool, includeTouched) || !IsInBoxColumn(point.x, *box, 0)) return false;
  const float y = WorldY(box->transform());
  // With the head at 4, a half height of 0.5 and a body of 2, touches from 2 to 4.5 count.
  return point.y <= y + HeadHalfHeight() && point.y >= y - BodyExtent(*box);
}

bool DTUGameController::IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) {
  if (!box || !IsTouchable(*box, isLongPool, includeTouched) || !IsInBoxColumn(point.x, *box, BoxBase::EXTRA_X))
    return false;
  const float y = WorldY(box->transform());
  const float margin = GameConstants::OBOXT * GetHitAreaScale();
  const float late = box->IsLongNote() ? 0.0f : margin;
  return point.y <= y + margin && point.y >= y - late + BodyExtent(*box);
}

const std::vector<engine::Ref<BoxBase>>& DTUGameController::GetBoxesNearPerfectArea(engine::Vec3 point, bool forHold,
                                                                                    bool includeTouched) {
  if (!tTapArea2) {
    // Emptied so that boxes from an earlier search are not returned.
    boxesNearPerfectArea.clear();
    return boxesNearPerfectArea;
  }
  return SearchBoxesAtLine(WorldY(tTapArea2.get()), point, forHold, includeTouched, TaggedPools::AsShort, true);
}

void DTUGameController::OnTapAreaChanged() {
  auto* controller = tTapArea ? tTapArea->gameObject()->GetComponent<TapAreaController>() : nullptr;
  if (!controller) return;
  controller->ChangeLayer1(kReceptorOrder);
  controller->ChangeLayer2(kSecondLayerOrder);
}

void DTUGameController::UpdateTapAreaPosition(float duration) {
  // Starts from the standard height on each call, so an earlier lowering does not add up.
  tapArea2OffsetY = GameConstants::PLINEPOSY;
  const float band = HudTopBandBottom();
  // An infinite band means nothing was measured, and the standard height stays.
  if (tTapArea2 && std::isfinite(band)) {
    // How far the line's lane squares reach above the line itself.
    const float line = WorldY(tTapArea2.get());
    float reach = 0;
    for (const engine::SpriteRenderer* square : tTapArea2->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      reach = std::max(reach, square->bounds().yMax() - line);
    const float parentY = tTapArea2->parent() ? tTapArea2->parent()->position().y : 0;
    // With the band at 4, a clearance of 0.2, a reach of 0.8 and the parent at 0, the limit is 3;
    // a standard height below that is kept. Subtracting parentY turns the world height into an
    // offset from the parent.
    tapArea2OffsetY = std::min(tapArea2OffsetY, band - kHudClearance - reach - parentY);
  }
  // Comes last so that the base can work with the offset set above.
  GameController::UpdateTapAreaPosition(duration);
}

float DTUGameController::HudTopBandBottom() const {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  const GameUI* hud = gameUI.get();
  const engine::Camera* camera = mainCamera.get();
  const engine::RectTransform* canvas = hud ? hud->gameObject()->rectTransform() : nullptr;
  if (!camera || !canvas || canvas->rect().height <= 0) return kNone;
  std::vector<const engine::GameObject*> band;
  if (hud->textInfo) band.push_back(hud->textInfo->gameObject());
  if (hud->buttonPause) band.push_back(hud->buttonPause.get());
  for (const auto& object : hud->listStartGame)
    if (object) band.push_back(object.get());
  // In the canvas's own units (its fit to the camera may lag a camera that
  // has just changed size), then through the camera's view.
  float lowest = kNone;
  for (const engine::GameObject* top : band) {
    const engine::RectTransform* rect = top->rectTransform();
    // Elements at or below the canvas's origin are not part of the top band.
    if (!rect || canvas->InverseTransformPoint(rect->position()).y <= 0) continue;
    for (const engine::Graphic* graphic : top->GetComponentsInChildren<engine::Graphic>(true)) {
      engine::Vec3 corners[4];
      graphic->rectTransform()->GetWorldCorners(corners);
      lowest = std::min(lowest, canvas->InverseTransformPoint(corners[0]).y);
    }
  }
  if (!std::isfinite(lowest)) return kNone;
  const float halfHeight = canvas->rect().height / 2;
  // Half the canvas height corresponds to the orthographic size. With a half height of 400, a
  // lowest edge of 300, a size of 5 and the camera at y 0, the result is 3.75.
  return camera->transform()->position().y + lowest / halfHeight * camera->orthographicSize;
}

engine::Routine DTUGameController::GoToHomeCor() {
  engine::Ref<DTUGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  // The controller can be gone after the wait or by the time the gate calls back, so self is
  // tested at both points.
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_MODE_SELECT));
  });
}
