#include "modes/noteup/DTUGameController.h"

#include <string>

#include "app/GameConstants.h"
#include "gameplay/BoxBase.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/TapAreaController.h"

namespace {

float WorldY(const engine::Transform* t) { return t ? t->position().y : 0.0f; }
float LocalY(const engine::Transform* t) { return t ? t->localPosition().y : 0.0f; }

}  // namespace

engine::Transform* DTUGameController::GetPerfectArea(bool /*downToUp*/) { return tTapArea2.get(); }

void DTUGameController::SetPerfectArea() { perfectArea = tTapArea2; }

void DTUGameController::MoveBoxes() { ScrollContainer(boxsContainer.get(), containerYSum_, true); }

void DTUGameController::ResetBoxesContainer() {
  GameController::ResetBoxesContainer();
  PlaceContainer(boxsContainer.get(), true);
}

bool DTUGameController::isTriggerPerfect(BoxBase* box) {
  if (!box || !tTapArea2) return false;
  if (WorldY(tTapArea2.get()) > WorldY(box->transform())) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

bool DTUGameController::IsBoxPassTouchArea(BoxBase* box) {
  if (!box || !tTapArea2) return false;
  return WorldY(box->transform()) - BodyExtent(*box) - GameConstants::OBOXT * GetHitAreaScale() >
         WorldY(tTapArea2.get());
}

bool DTUGameController::IsBoxOverLine(BoxBase* box, float margin) {
  return box && tTapArea2 && WorldY(box->transform()) >= WorldY(tTapArea2.get()) + margin;
}

// As in the base, the lines are compared by their local y with the box's
// world y; without the line no box has crossed it.
bool DTUGameController::isTriggerExitBottom1(BoxBase* box) {
  return box && bottom1Transform && LocalY(bottom1Transform.get()) <= WorldY(box->transform()) - box->sizeY;
}

bool DTUGameController::isTriggerEnterBottom1(BoxBase* box) {
  return box && bottom1Transform && LocalY(bottom1Transform.get()) <= WorldY(box->transform());
}

bool DTUGameController::isTriggerEnterTop(BoxBase* box) {
  return box && topTransform && LocalY(topTransform.get()) <= WorldY(box->transform());
}

bool DTUGameController::IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched) {
  if (!box || !IsTouchable(*box, isLongPool, includeTouched) || !IsInBoxColumn(point.x, *box, 0)) return false;
  const float y = WorldY(box->transform());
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

engine::Routine DTUGameController::GoToHomeCor() {
  engine::Ref<DTUGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_MODE_SELECT));
  });
}
