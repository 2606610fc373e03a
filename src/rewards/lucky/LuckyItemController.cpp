#include "rewards/lucky/LuckyItemController.h"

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
  if (itemInfo.numberItemMax != -1 && numberItemGenerated >= itemInfo.numberItemMax) return false;
  std::uniform_int_distribution<int> draw(0, 99);
  const int r = draw(RandomUtil::Generator());
  return r < GetSpawnProbability();
}

LuckyItem* LuckyItemController::GetItemAvailable() const {
  for (const auto& ref : listLuckyItems)
    if (LuckyItem* item = ref.get(); item && !item->isStarted && !item->IsActivating()) return item;
  return nullptr;
}

void LuckyItemController::GenerateItem() {
  LuckyItem* item = GetItemAvailable();
  if (item) {
    item->gameObject()->SetActive(true);
  } else {
    const LuckyItem* prefab = itemInfo.itemPrefab.get();
    if (!prefab) {
      engine::Log::Warning("Lucky item controller without a template");
      return;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab->gameObject(), transform(), true);
    copy->set_name(prefab->gameObject()->name());  // scripts and logs find items by the template's name
    copy->SetActive(true);
    item = copy->GetComponent<LuckyItem>();
    if (!item) return;
    listLuckyItems.emplace_back(item);
  }
  engine::Log::Info(std::string("Lucky item generated: ") + LuckyItemKindName(itemInfo.type));
  item->Init(itemInfo);
  ++numberItemGenerated;
}

void LuckyItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(itemInfo.itemPrefab);
  for (auto& item : listLuckyItems) map.Remap(item);
}
