#pragma once
// LuckyItemController: spawner and pool of one kind of lucky item. Items are
// copies of info's template, handed out only when every earlier one is in
// play or activating, kept as children of the controller for the scene's
// life. The copies are made hidden as the controller starts (up to the
// generation limit, at most kMostSpares), so a generation in play makes
// nothing; only past those is a copy made then.
// numberItemMax limits the generations (new or reused) between the scene's
// load and unload.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/lucky/LuckyItem.h"
#include "rewards/lucky/LuckyItemInfo.h"

class LuckyItemController : public engine::Component {
  ENGINE_COMPONENT(LuckyItemController)

 public:
  LuckyItemInfo itemInfo;
  std::vector<engine::Ref<LuckyItem>> listLuckyItems;
  int32_t numberItemGenerated = 0;

  LuckyItemKind ItemType() const { return itemInfo.type; }
  const std::vector<engine::Ref<LuckyItem>>& AllLuckyItems() const { return listLuckyItems; }
  std::vector<LuckyItem*> GetLuckyItemActivating() const;

  // The limit first (no draw once it is reached), then a draw 0..99 from
  // RandomUtil's generator against GetSpawnProbability.
  bool CanGenerateItem();
  // Reuses the first free item or copies the template, then Init. Does not
  // ask CanGenerateItem: the manager does.
  void GenerateItem();
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  static constexpr int kMostSpares = 3;

 protected:
  virtual int32_t GetSpawnProbability() { return itemInfo.probabilityActive; }

 private:
  LuckyItem* GetItemAvailable() const;
  // A new shown copy of the template named after it, or none.
  LuckyItem* MakeCopy();
  // A copy made at the start and not yet handed out, or none.
  LuckyItem* TakeSpare();

  std::vector<engine::Ref<LuckyItem>> spares_;
};
