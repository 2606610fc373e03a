// GameController: the left and right tap-button groups follow the paired
// notes that pass the band of the screen in which they can be pressed.
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/TapAreaGroupButton.h"
#include "ui/GameObjectPool.h"

namespace {

// World heights between which a paired note shows its group (both excluded).
constexpr float kGroupBandBottom = -3;
constexpr float kGroupBandTop = 1;

}  // namespace

void GameController::CheckAndUpdateTapAreaButtonGroup() {
  TapAreaGroupButton* groups = TapAreaGroupButton::ins.get();
  if (!groups) return;
  bool left = false;
  bool right = false;
  // The default pools only: the special notes have no buttons of their own.
  for (const GameObjectPool* pool : {boxSquarePool.get(), boxSquareLongPool.get()}) {
    if (!pool) continue;
    for (const engine::Ref<engine::GameObject>& object : pool->inUseObjects) {
      const BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
      if (!box || !box->relationshipBox) continue;
      const float y = box->transform()->position().y;
      if (!(y > kGroupBandBottom && y < kGroupBandTop)) continue;
      left = left || box->lane == 0 || box->lane == 1;
      right = right || box->lane == 2 || box->lane == 3;
    }
  }
  groups->SetGroupLeftActive(left);
  groups->SetGroupRightActive(right);
}
