#pragma once
// ForEachBoxCandidate: the walk over the boxes a touch may reach, shared by
// the game controller and the mode controllers that search their own way.
// It calls visit(box, isLongPool, isDefaultLongPool) for each in-use box of
// the note pools in search order: the short pool, the tagged pools in the
// table's order (a tag pool whose key holds "long" is a long pool), the
// long pool; a hold search skips the short and the short tagged pools.
// With TaggedPools::AsShort every tagged pool is a short one. visit
// answers true to stop, and the walk then answers true.
#include <string>
#include <string_view>

#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "ui/GameObjectPool.h"

template <class Visit>
bool ForEachBoxCandidate(const GameController& game, bool forHold, Visit&& visit,
                         GameController::TaggedPools tagged = GameController::TaggedPools::ByKey) {
  constexpr std::string_view kLongPoolKeyPart = "long";
  auto visitPool = [&visit](const GameObjectPool* pool, bool isLongPool, bool isDefaultLong) {
    if (!pool) return false;
    for (const auto& object : pool->inUseObjects) {
      BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
      if (box && visit(*box, isLongPool, isDefaultLong)) return true;
    }
    return false;
  };
  if (!forHold && visitPool(game.boxSquarePool.get(), false, false)) return true;
  for (const auto& [key, pool] : game.specialBoxPoolHash) {
    const bool isLongPool =
        tagged == GameController::TaggedPools::ByKey && key.find(kLongPoolKeyPart) != std::string::npos;
    if (forHold && !isLongPool) continue;
    if (visitPool(pool.get(), isLongPool, false)) return true;
  }
  return visitPool(game.boxSquareLongPool.get(), true, true);
}
