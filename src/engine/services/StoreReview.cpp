/*
 * Counts a review request on the current world and returns an operation that finishes later,
 * reporting that no store was reached.
 */
#include "engine/services/StoreReview.h"

#include <stdexcept>

#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<ReviewRequestOperation> StoreReview::RequestReview() {
  World* world = World::Current();
  if (!world) throw std::logic_error("StoreReview used with no current World");
  StoreReview& self = world->Service<StoreReview>();
  ++self.requests_;
  Log::Info("StoreReview: review requested (no store here; nothing is shown)");
  auto op = std::make_shared<ReviewRequestOperation>();
  // Capturing `op` keeps the operation alive until the post runs, even if the caller drops it.
  PostToMainThread([op] { op->Finish(false); });
  return op;
}

int StoreReview::requestCount() {
  World* world = World::Current();
  // Without a world this answers 0, where RequestReview throws.
  return world ? world->Service<StoreReview>().requests_ : 0;
}

}  // namespace engine
