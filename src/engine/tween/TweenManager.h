#pragma once
// TweenManager: the per-world service that runs every top-level tween once
// per frame, at the PostLateUpdate stage (order 0, before animators), on
// scaled or unscaled time as each tween asks.
//
// Tweens are stepped in the order they were made. A tween made during a
// frame before the step takes its first step in that same frame with zero
// time: it starts (reads its start values; a zero-length tween lands) in
// creation order, and its time counts from the next frame. A tween made
// while the step runs (in a callback) is stepped the same way in that step.
// When the world goes away remaining tweens are dropped without callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager final : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current world's manager (made on first use); nullptr with no world.
  static TweenManager* Current();

  // Takes a new tween in; it is stepped from the current frame.
  void Add(std::shared_ptr<tweening::TweenCore> tween);
  // One frame's step (the stage hook calls it).
  void Step();

  // Each returns how many tweens it matched. Only top-level tweens and
  // sequences are matched: a tween placed in a sequence is the sequence's.
  int KillById(const TweenId& id, bool complete = false);
  // Tweens whose target is the object, or whose id was made from it.
  int KillByTarget(const Object* target, bool complete = false);
  int CompleteById(const TweenId& id);
  int KillAll(bool complete = false);
  int PauseById(const TweenId& id);
  int PlayById(const TweenId& id);
  // A live tween works on the object: as target, by an id made from it, or
  // inside a sequence.
  bool IsTweening(const Object* target) const;
  bool IsTweeningId(const TweenId& id) const;
  int activeCount() const;

  // The random source of shakes, seeded the same way in every world.
  std::mt19937& random() { return random_; }
  void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

 private:
  using Match = std::function<bool(const tweening::TweenCore&)>;
  std::vector<std::shared_ptr<tweening::TweenCore>> Matching(const Match& match) const;
  // Kills the live top-level tweens that match; their number.
  int KillMatching(const Match& match, bool complete);

  World& world_;
  Subscription hook_;
  std::vector<std::shared_ptr<tweening::TweenCore>> tweens_;
  // The tweens a kill is ending, kept so that killing allocates nothing
  // once warm (a kill a callback starts meanwhile uses a list of its own).
  std::vector<std::shared_ptr<tweening::TweenCore>> killing_;
  std::mt19937 random_{0x7eed5u};
};

}  // namespace engine
