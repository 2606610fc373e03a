#pragma once
// LuckyItemManager: the one entry point of the game code to the lucky items
// of a game scene, reached through `ins` (the manager created last; it reads
// empty once that manager is gone, and scenes without lucky items have
// none). Every caller tests `ins` first: without a manager the score boost
// is 1, nothing is protected and touches go to the usual handling.
//
// The queries run on every touch, score addition and health loss, so they
// walk the controllers' pools in place and never allocate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "rewards/lucky/LuckyItemController.h"
#include "rewards/lucky/LuckyItemKind.h"

class LuckyItemManager : public engine::Component {
  ENGINE_COMPONENT(LuckyItemManager)

 public:
  static inline engine::Ref<LuckyItemManager> ins;

  // The kinds this scene offers; the first controller of a kind generates.
  std::vector<engine::Ref<LuckyItemController>> luckyItemsController;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  LuckyItemController* GetListLuckyItemsByType(LuckyItemKind type) const;
  // Asks the kind's controller for one item; nothing without a controller.
  void GenerateLuckyItem(LuckyItemKind type);
  // Offers a touch at `pos` (world units) to the items in play; true when
  // one took it. Of several in the touch box the one furthest along the
  // notes' way is taken: the lowest for falling notes, the highest for
  // rising ones (`isNoteDownToUp`), the first in list order among equals.
  bool HandleTouch(engine::Vec3 pos, bool isNoteDownToUp);
  // 1 plus the rates of every activating item.
  float GetScoreBoost() const;
  bool IsNotLoseHpWhenMissNote() const;
  bool IsNotLoseHpWhenTouchWrong() const;
};
