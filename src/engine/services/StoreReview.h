#pragma once
// StoreReview: asks the platform's store to show its rate-this-app dialog.
// The store decides whether the dialog actually appears (and says nothing
// about it), so the operation only tells that the request was handed over.
// Locally there is no store: the request is logged, counted for the world,
// and completes at the next frame start.
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"

namespace engine {

class ReviewRequestOperation : public AsyncOperation {
 public:
  // True when the request reached a store (never, locally).
  bool reachedStore() const { return reachedStore_; }

 private:
  friend class StoreReview;
  bool reachedStore_ = false;
  void Finish(bool reached) {
    reachedStore_ = reached;
    Complete();
  }
};

class StoreReview : public WorldService {
 public:
  explicit StoreReview(World&) {}

  static std::shared_ptr<ReviewRequestOperation> RequestReview();
  // How many reviews this world asked for.
  static int requestCount();

 private:
  int requests_ = 0;
};

}  // namespace engine
