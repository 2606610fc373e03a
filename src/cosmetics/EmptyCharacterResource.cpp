/*
 * Supplies a load that yields one LoadYieldMarker and ends without delivering any object.
 */
#include "cosmetics/EmptyCharacterResource.h"

#include "catalogue/LoadYieldMarker.h"

namespace {
engine::Routine YieldMarker() { co_yield std::make_shared<LoadYieldMarker>(); }
}  // namespace

engine::Routine EmptyCharacterResource::Load(engine::Component*) { return YieldMarker(); }
