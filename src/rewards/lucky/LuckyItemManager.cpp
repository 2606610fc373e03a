/*
 * Carries spawn requests, touches and bonus queries from the game to the lucky items held in the
 * controllers' pools. Spawning goes to the first controller of the asked kind, while touches and
 * bonus queries walk the items of all listed controllers. Empty references are skipped along the
 * way, so a destroyed controller or item counts as absent. An item moves from the touch walk to
 * the bonus queries as it goes from started to activating.
 */
#include "rewards/lucky/LuckyItemManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

void LuckyItemManager::Awake() { ins = engine::Ref<LuckyItemManager>(this); }

void LuckyItemManager::RemapReferences(const engine::CloneMap& map) {
  for (auto& controller : luckyItemsController) map.Remap(controller);
}

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemKind type) const {
  for (const auto& ref : luckyItemsController)
    if (LuckyItemController* controller = ref.get(); controller && controller->ItemType() == type) return controller;
  return nullptr;
}

void LuckyItemManager::GenerateLuckyItem(LuckyItemKind type) {
  LuckyItemController* controller = GetListLuckyItemsByType(type);
  if (controller && controller->CanGenerateItem()) controller->GenerateItem();
}

bool LuckyItemManager::HandleTouch(engine::Vec3 pos, bool isNoteDownToUp) {
  // One pass instead of sorting: a strict comparison keeps the first of
  // equal heights, so the choice is defined and nothing is allocated.
  LuckyItem* chosen = nullptr;
  float chosenY = 0;
  for (const auto& controllerRef : luckyItemsController) {
    const LuckyItemController* controller = controllerRef.get();
    if (!controller) continue;
    for (const auto& itemRef : controller->listLuckyItems) {
      LuckyItem* item = itemRef.get();
      // The item must be in play and not yet in its window; the position test comes last, for
      // items that could take the touch.
      if (!item || !item->isStarted || item->IsActivating() || !item->IsTouched(pos)) continue;
      const float y = item->transform()->position().y;
      // With falling notes and touched items at heights 2 and then -1, the second replaces the
      // first because -1 < 2.
      if (!chosen || (isNoteDownToUp ? y > chosenY : y < chosenY)) {
        chosen = item;
        chosenY = y;
      }
    }
  }
  if (!chosen) return false;
  chosen->OnActivate();
  return true;
}

namespace {

// Calls `visit` on every activating item of every controller, in list order.
template <class Visit>
void ForEachActivating(const std::vector<engine::Ref<LuckyItemController>>& controllers, Visit visit) {
  for (const auto& controllerRef : controllers) {
    const LuckyItemController* controller = controllerRef.get();
    if (!controller) continue;
    for (const auto& itemRef : controller->listLuckyItems)
      if (const LuckyItem* item = itemRef.get(); item && item->IsActivating()) visit(*item);
  }
}

}  // namespace

float LuckyItemManager::GetScoreBoost() const {
  // Rates add up rather than multiply: two activating items of rate 1 give 1 + 1 + 1 = 3.
  float rate = 1;
  ForEachActivating(luckyItemsController, [&](const LuckyItem& item) { rate += item.ScoreBoostRate(); });
  return rate;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() const {
  bool on = false;
  // One protecting item is enough; an item without the protection cannot switch it off again.
  ForEachActivating(luckyItemsController, [&](const LuckyItem& item) { on = on || item.IsNotLoseHpWhenMissNote(); });
  return on;
}

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() const {
  bool on = false;
  ForEachActivating(luckyItemsController, [&](const LuckyItem& item) { on = on || item.IsNotLoseHpWhenTouchWrong(); });
  return on;
}
