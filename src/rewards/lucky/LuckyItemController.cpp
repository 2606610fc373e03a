/*
 * Supplies a scene with lucky items, reusing finished ones before making more. Start prepares
 * inactive spares; GenerateItem takes a free item, then a spare, then a fresh copy, and arms it
 * with Init. CanGenerateItem only answers whether an item may appear, and GenerateItem does not
 * check the limit itself, so callers have to ask first.
 */
#include "rewards/lucky/LuckyItemController.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "util/RandomUtil.h"

std::vector<LuckyItem*> LuckyItemController::GetLuckyItemActivating() const {
  std::vector<LuckyItem*> activating;
  for (const auto& ref : listLuckyItems)
    if (LuckyItem* item = ref.get(); item && item->IsActivating()) activating.push_back(item);
  return activating;
}

bool LuckyItemController::CanGenerateItem() {
  // A maximum of -1 means no limit. Reused items count too, since numberItemGenerated counts
  // generations and not objects.
  if (itemInfo.numberItemMax != -1 && numberItemGenerated >= itemInfo.numberItemMax) return false;
  std::uniform_int_distribution<int> draw(0, 99);
  const int r = draw(RandomUtil::Generator());
  // The draw is 0 to 99, so a probability of 25 passes for 0 to 24, which is 25 cases in 100; 0
  // never passes and 100 always does.
  return r < GetSpawnProbability();
}

LuckyItem* LuckyItemController::GetItemAvailable() const {
  // An item that has ended may still be activating, and Init would cut its window short, so both
  // conditions are needed.
  for (const auto& ref : listLuckyItems)
    if (LuckyItem* item = ref.get(); item && !item->isStarted && !item->IsActivating()) return item;
  return nullptr;
}

void LuckyItemController::Start() {
  // The copies this controller may make over the scene, made now (at most
  // kMostSpares; one without a limit), so an item generated in play is
  // shown, not built.
  const int wanted = itemInfo.numberItemMax < 0 ? 1 : std::min(itemInfo.numberItemMax, kMostSpares);
  spares_.reserve(static_cast<size_t>(std::max(wanted, 0)));
  // Room for the spares is reserved here too, so moving them into this list during play does not
  // make it grow.
  listLuckyItems.reserve(listLuckyItems.size() + static_cast<size_t>(std::max(wanted, 0)));
  while (static_cast<int>(spares_.size()) < wanted) {
    LuckyItem* spare = MakeCopy();
    // Without a template no copy can be made, and the loop would not end.
    if (!spare) break;
    spare->gameObject()->SetActive(false);
    spares_.emplace_back(spare);
  }
}

LuckyItem* LuckyItemController::MakeCopy() {
  const LuckyItem* prefab = itemInfo.itemPrefab.get();
  if (!prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*prefab->gameObject(), transform(), true);
  copy->set_name(prefab->gameObject()->name());  // scripts and logs find items by the template's name
  return copy->GetComponent<LuckyItem>();
}

LuckyItem* LuckyItemController::TakeSpare() {
  // References whose object is gone are dropped on the way, so the result is a live spare or null.
  while (!spares_.empty()) {
    LuckyItem* spare = spares_.back().get();
    spares_.pop_back();
    if (spare) return spare;
  }
  return nullptr;
}

void LuckyItemController::GenerateItem() {
  LuckyItem* item = GetItemAvailable();
  if (!item) {
    if (!itemInfo.itemPrefab) {
      engine::Log::Warning("Lucky item controller without a template");
      return;
    }
    item = TakeSpare();
    if (!item) item = MakeCopy();
    if (!item) return;
    // Listed once, when it first enters play; from then on GetItemAvailable can find it for reuse.
    listLuckyItems.emplace_back(item);
  }
  item->gameObject()->SetActive(true);
  // Written on the stack: a generation in play takes nothing from the heap.
  char line[80];
  std::snprintf(line, sizeof line, "Lucky item generated: %s", LuckyItemKindName(itemInfo.type));
  engine::Log::Info(line);
  item->Init(itemInfo);
  // Reached only when an item was really started, so failed attempts do not use up the limit.
  ++numberItemGenerated;
}

// Spares need remapping as well as listed items; otherwise a cloned controller would keep pointing
// at the original's objects.
void LuckyItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(itemInfo.itemPrefab);
  for (auto& item : listLuckyItems) map.Remap(item);
  for (auto& spare : spares_) map.Remap(spare);
}
