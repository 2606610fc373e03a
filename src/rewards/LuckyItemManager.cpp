/*
 * Answers the game code from plain fields and counts item requests. Awake publishes the component
 * through `ins`, so a later manager replaces an earlier one.
 */
#include "rewards/LuckyItemManager.h"

void LuckyItemManager::Awake() { ins = engine::Ref<LuckyItemManager>(this); }

bool LuckyItemManager::HandleTouch(engine::Vec3 /*point*/, bool /*downToUp*/) { return isTouchTaken; }

void LuckyItemManager::GenerateLuckyItem(LuckyItemKind kind) {
  const auto index = static_cast<size_t>(kind);
  // One bound check covers both ends: a negative kind would become a huge index and be ignored
  // too.
  if (index < generatedItems.size()) ++generatedItems[index];
}
