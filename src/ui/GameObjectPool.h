#pragma once
// GameObjectPool: scene objects kept for reuse (toasts, notes, touch
// effects, rating popups, sound players). A plain object, not a component:
// its owner decides when to fill, take, give back and empty it.
//
//   auto pool = std::make_shared<GameObjectPool>();
//   co_await pool->PreCachedCor(noteTemplate, container, 20);
//   GameObject* note = pool->Take();          // active, in use
//   pool->PutBack(note, false);               // hidden, free again
//
// Ownership: a pool is always held by a std::shared_ptr (make_shared). Its
// owner, the `pool` field of each PoolItemMonoBehaviour it created and each
// PutBackCor still waiting share it. The lists hold Refs: the objects belong
// to their scene, and one destroyed elsewhere reads empty in the list (a
// "dead entry") until the pool meets it.
//
// Lists: `freeObjects` is taken from the front and given back at the end
// (first in, first out); `inUseObjects` is in hand-out order. The owner may
// read them (a sound player stops what is in use). Only AddInUse and
// ReturnAll add without looking, so only they can list an object twice;
// PutBack never lists an object twice among the free ones.
//
// Dead entries: Take drops them from the front of the free list; a dead
// first in-use entry stops the growth step (Take gives none). ReturnAll and
// DestroyAll drop them from both lists. PutBack of a destroyed object takes
// it off the in-use list and does not list it as free.
//
// Messages go to DebugLog, which drops them. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class GameObjectPool : public std::enable_shared_from_this<GameObjectPool> {
 public:
  using CreatedCallback = std::function<void(engine::GameObject*)>;

  GameObjectPool() = default;
  // Called once with every object the pool itself makes, right after it is made.
  explicit GameObjectPool(CreatedCallback onObjectCreated) : onObjectCreated(std::move(onObjectCreated)) {}
  GameObjectPool(const GameObjectPool&) = delete;
  GameObjectPool& operator=(const GameObjectPool&) = delete;

  std::vector<engine::Ref<engine::GameObject>> freeObjects;
  std::vector<engine::Ref<engine::GameObject>> inUseObjects;
  const CreatedCallback onObjectCreated;

  // The first live free object, moved to the end of the in-use list and
  // activated. With nothing free, copies the first in-use object (under that
  // object's parent, as it is now) and hands out the copy. None on a new
  // pool, after DestroyAll, or when nothing is free and the first in-use
  // entry is dead.
  engine::GameObject* Take();
  // Whether Take would hand out a free object without making one.
  bool HasFree() const;
  // Lists `g` as in use: no check, no change to its active state or `pool`.
  void AddInUse(engine::Ref<engine::GameObject> g);
  // Takes the first equal entry off the in-use list and lists `g` as free
  // unless it is already; its active state is left alone.
  void PutBack(engine::Ref<engine::GameObject> g);
  // Sets `g` active or not, then PutBack(g).
  void PutBack(engine::Ref<engine::GameObject> g, bool active);
  // PutBack(g) after `delay` seconds of scaled time, run on CoroutineFunction
  // so it outlives the caller's scene; a delay of 0 or less does nothing.
  void PutBackDelayed(engine::Ref<engine::GameObject> g, float delay);
  static engine::Routine PutBackCor(std::shared_ptr<GameObjectPool> pool, engine::Ref<engine::GameObject> g,
                                    float time);
  // Deactivates every live in-use object and appends them, in order, to the
  // free list; the in-use list ends empty.
  void ReturnAll();
  // Destroys every live object of both lists at once (DestroyImmediate) and
  // empties both lists.
  void DestroyAll();
  // One inactive copy of `source` under `parent` (local values kept), listed
  // as free; its PoolItemMonoBehaviour gets this pool; onObjectCreated runs.
  void CreateItem(engine::GameObject* source, engine::Transform* parent);
  // A routine that makes `count` copies, at most kMostPreCached of them,
  // kPreCachedPerFrame a frame (the first ones at once), unless that many
  // or more are already free; it ends one frame after the last copies, so
  // it lasts ceil(count / kPreCachedPerFrame) + 1 steps. Run it with
  // co_await or StartCoroutine. It stops early when `source` (or a given
  // `parent`) has been destroyed meanwhile.
  engine::Routine PreCachedCor(engine::GameObject* source, engine::Transform* parent, int count);
  // However dense a chart, filling its pools takes a few frames: a pool
  // that needs more copies than it was filled with grows in play, one copy
  // each time Take finds nothing free.
  static constexpr int kMostPreCached = 256;
  static constexpr int kPreCachedPerFrame = 32;
  // Runs the first wake of every object of an inactive `tree`, inactive
  // parts too (each part activated once, then everything left as it was),
  // so a copy made while a scene loads does its components' first-wake
  // work (tween sequences, layout registration) then, not when it is first
  // shown in a played frame. Nothing is drawn in between. A tree under a
  // parent that is not shown wakes all the same.
  static void WakeWholeTree(engine::GameObject& tree);

 private:
  static engine::Routine PreCache(std::shared_ptr<GameObjectPool> pool, engine::Ref<engine::GameObject> source,
                                  engine::Ref<engine::Transform> parent, bool hasParent, int count);
  static engine::Routine NothingToDo();
};
