#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneVersion.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {
std::atomic<World*> g_current{nullptr};
std::atomic<uint64_t> g_nextEpoch{1};

std::vector<std::function<void()>>& StaticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// At most this many fixed steps run in one frame, so a long stall does not
// turn into a burst of physics work.
constexpr int kMaxFixedStepsPerFrame = 8;

// Room each start and destroy queue has from the start.
constexpr size_t kQueueRoom = 64;

// Calls `run(batch)` with what `queue` held, leaving `queue` empty for
// entries queued meanwhile. The batch is `spare`, whose storage is kept for
// the next call, so a frame that starts or destroys things allocates
// nothing once warm; a nested call (from inside `run`) uses a list of its
// own, as `spare` is still being walked.
template <class T, class Run>
void RunQueued(std::vector<T>& queue, std::vector<T>& spare, Run&& run) {
  std::vector<T> nested;
  std::vector<T>& batch = spare.empty() ? spare : nested;
  batch.swap(queue);
  run(batch);
  batch.clear();
}
}  // namespace

// ---------------------------------------------------------------- Lifecycle

void Lifecycle::Refresh(World& world, Component& c) {
  if (c.destroyed_ || !c.owner_) return;
  bool active = c.owner_->activeInHierarchy();
  if (!active) {
    if (c.enabledState_) {
      c.enabledState_ = false;
      world.NoteRectChanged(*c.owner_);
      world.CallHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
    return;
  }
  if (!c.awoken_) {
    if (world.holdDepth_ > 0) return;  // queued; runs when the build releases hooks
    c.awoken_ = true;
    world.CallHook(c, "Awake", [&] { c.Awake(); });
    if (c.destroyed_ || !c.owner_ || !c.owner_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledState_) {
    c.enabledState_ = true;
    world.NoteRectChanged(*c.owner_);
    world.CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      world.pendingStarts_.push_back(Ref<Component>(&c));
    }
  } else if (!c.enabled_ && c.enabledState_) {
    c.enabledState_ = false;
    world.NoteRectChanged(*c.owner_);
    world.CallHook(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Lifecycle::PropagateActive(World& world, GameObject& go) {
  bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : true;
  bool now = go.activeSelf_ && parentActive;
  if (now == go.activeInHierarchy_) return;
  go.activeInHierarchy_ = now;
  world.NoteRectChanged(go);
  // Snapshot: hooks may add components or children. Each call's snapshot
  // sits on the world's stacks from its first index on and is read by
  // index, as a hook's own activity changes push theirs above it and take
  // them off again.
  std::vector<Ref<Component>>& comps = world.activationComponents_;
  const size_t firstComponent = comps.size();
  for (auto& c : go.components_) comps.emplace_back(c.get());
  const size_t endComponent = comps.size();
  for (size_t i = firstComponent; i < endComponent; ++i) {
    if (Component* c = comps[i].get()) {
      if (!now) world.routines().StopAll(*c);
      Refresh(world, *c);
    }
  }
  comps.resize(firstComponent);
  std::vector<Ref<GameObject>>& kids = world.activationChildren_;
  const size_t firstChild = kids.size();
  for (auto& child : go.children_) kids.emplace_back(child.get());
  const size_t endChild = kids.size();
  for (size_t i = firstChild; i < endChild; ++i)
    if (GameObject* child = kids[i].get()) PropagateActive(world, *child);
  kids.resize(firstChild);
}

void Lifecycle::Teardown(World& world, Component& c) {
  if (c.destroyed_) return;
  if (c.owner_) world.NoteRectChanged(*c.owner_);
  if (c.enabledState_) {
    c.enabledState_ = false;
    world.CallHook(c, "OnDisable", [&] { c.OnDisable(); });
  }
  c.destroyed_ = true;
  world.routines().StopAll(c);
  if (c.awoken_) world.CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
}

// ---------------------------------------------------------------- World

World::World() : epoch_(g_nextEpoch++) {
  slots_.push_back({});  // slot 0 is never used, so a zero HandleId is empty
  // The start and destroy queues trade storage with their batches each
  // frame: both have room up front, so the first destroys or starts of a
  // frame of play allocate nothing.
  for (auto* queue : {&pendingStarts_, &startingNow_}) queue->reserve(kQueueRoom);
  for (auto* queue : {&pendingDestroy_, &destroyingNow_}) queue->reserve(kQueueRoom);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
  g_current = this;
  ClearMainThreadQueue();
  for (auto& reset : StaticResets()) reset();
}

World::~World() {
  World* previous = g_current;
  g_current = this;  // hooks run during teardown resolve Refs in this world
  quitting_ = true;
  // Objects go first (their OnDestroy may still use services), then services
  // in reverse order of creation.
  auto destroyAll = [&](Scene& scene) {
    while (!scene.roots_.empty()) DestroyImmediate(scene.roots_.back().get());
  };
  for (auto& s : scenes_) destroyAll(*s);
  destroyAll(*kept_);
  scenes_.clear();
  routines_.reset();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  g_current = previous == this ? nullptr : previous;
}

World* World::Current() { return g_current.load(); }

void World::RegisterStaticReset(std::function<void()> reset) { StaticResets().push_back(std::move(reset)); }

HandleId World::RegisterObject(Object* object) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
    // Every slot may come free at once (a big tree destroyed in a frame of
    // play): the free list has room for all of them, so freeing never
    // allocates.
    if (freeSlots_.capacity() < slots_.capacity()) freeSlots_.reserve(slots_.capacity());
  }
  Slot& s = slots_[slot];
  s.object = object;
  if (++s.generation == 0) s.generation = 1;
  return HandleId{slot, s.generation, epoch_};
}

void World::UnregisterObject(const HandleId& id) {
  if (id.epoch != epoch_ || id.slot == 0 || id.slot >= slots_.size()) return;
  Slot& s = slots_[id.slot];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  freeSlots_.push_back(id.slot);
}

bool World::CallHook(Component& c, const char* hook, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string(c.TypeName()) + "." + hook + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(c.TypeName()) + "." + hook + ": unknown exception");
  }
  return false;
}

Subscription World::HandleFor(int id, Subscription::RemoveFn remove) {
  return Subscription(std::weak_ptr<void>(std::shared_ptr<void>(handleToken_, this)), remove, id);
}

Subscription World::AddStageHook(FrameStage stage, std::function<void()> hook, int order) {
  int id = nextHookId_++;
  auto h = std::make_unique<StageHook>(StageHook{id, stage, order, std::move(hook)});
  auto pos = std::upper_bound(stageHooks_.begin(), stageHooks_.end(), h,
                              [](const std::unique_ptr<StageHook>& a, const std::unique_ptr<StageHook>& b) {
                                return a->stage != b->stage ? a->stage < b->stage : a->order < b->order;
                              });
  stageHooks_.insert(pos, std::move(h));
  return HandleFor(id, [](void* world, int hookId) { static_cast<World*>(world)->RemoveStageHook(hookId); });
}

void World::RemoveStageHook(int id) {
  for (auto& h : stageHooks_)
    if (h->id == id) h->removed = true;
  // A hook may remove itself (or another) while its stage runs: it stays until the stage ends.
  if (runningStages_ == 0) std::erase_if(stageHooks_, [](const std::unique_ptr<StageHook>& h) { return h->removed; });
}

void World::RunStage(FrameStage stage) {
  // The stage's hooks as it starts: one added meanwhile runs from the next
  // frame on, one removed meanwhile does not run. A stage run from inside a
  // hook gets a list of its own.
  std::vector<StageHook*> nested;
  std::vector<StageHook*>& run = runningStages_ == 0 ? stageRun_ : nested;
  run.clear();
  for (auto& h : stageHooks_)
    if (h->stage == stage && !h->removed) run.push_back(h.get());
  struct Running {
    World& world;
    explicit Running(World& w) : world(w) { ++world.runningStages_; }
    ~Running() {
      if (--world.runningStages_ == 0)
        std::erase_if(world.stageHooks_, [](const std::unique_ptr<StageHook>& h) { return h->removed; });
    }
  } running(*this);
  for (StageHook* h : run) {
    if (h->removed) continue;
    try {
      h->hook();
    } catch (const std::exception& e) {
      Log::Error(std::string("frame stage hook: ") + e.what());
    }
  }
}

Scene& World::TargetScene() {
  if (building_) return *building_;
  if (!active_) active_ = &CreateScene("Untitled");
  return *active_;
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++));
  return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
  while (!scene.roots_.empty()) DestroyImmediate(scene.roots_.back().get());
  scene.loaded_ = false;
  if (active_ == &scene) active_ = nullptr;
  if (building_ == &scene) building_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void World::ReleaseHooks() {
  if (holdDepth_ == 0 || --holdDepth_ > 0) return;
  auto pending = std::move(pendingHooks_);
  pendingHooks_.clear();
  for (auto& r : pending)
    if (Component* c = r.get()) Lifecycle::Refresh(*this, *c);
}

void World::Destroy(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroy: a Transform cannot be destroyed apart from its object");
      return;
    }
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  pendingDestroy_.emplace_back(object);
}

void World::Destroy(Object* object, float seconds) {
  if (!object) return;
  if (seconds <= 0) {
    Destroy(object);
    return;
  }
  timedDestroy_.push_back({Ref<Object>(object), time_.time + seconds});
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DeleteGameObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("DestroyImmediate: a Transform cannot be destroyed apart from its object");
      return;
    }
    DeleteComponent(c);
  }
}

void World::DeleteGameObject(GameObject* go) {
  // Tear down every component below first (OnDisable, then OnDestroy), then
  // unlink and free the whole tree. The components are listed on a stack
  // kept across frames (a teardown hook may destroy more at once, which
  // lists its own above these and takes them off again).
  std::vector<Ref<Component>>& comps = deletingComponents_;
  const size_t first = comps.size();
  go->VisitTree(true, [&](const GameObject& node) {
    for (auto& c : node.components_) comps.emplace_back(c.get());
    return true;
  });
  const size_t end = comps.size();
  for (size_t i = first; i < end; ++i)
    if (Component* c = comps[i].get()) Lifecycle::Teardown(*this, *c);
  comps.resize(first);
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == go) {
        owned = std::move(*it);
        list.erase(it);
        return;
      }
  };
  SceneVersion::Changed();
  if (go->parent_) {
    NoteRectChanged(*go->parent_);  // a child fewer to lay out
    take(go->parent_->children_);
  } else if (go->scene_) {
    take(go->scene_->roots_);
  }
  // `owned` frees the tree here; its objects' handles are released as they go.
}

void World::DeleteComponent(Component* c) {
  GameObject* owner = c->owner_;
  Lifecycle::Teardown(*this, *c);
  if (!owner) return;
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      std::unique_ptr<Component> owned = std::move(*it);
      list.erase(it);
      owner->ForgetTypeSlots();
      SceneVersion::Changed();
      return;
    }
}

void World::NoteRectChanged(RectTransform& rect) {
  if (rect.listed_.on) return;
  rect.listed_.on = true;
  changedRects_.emplace_back(&rect);
}

void World::NoteRectChanged(GameObject& object) {
  if (RectTransform* rect = object.rectTransform()) NoteRectChanged(*rect);
}

void World::TakeChangedRects(std::vector<Ref<RectTransform>>& out) {
  out.clear();
  out.swap(changedRects_);
  for (const Ref<RectTransform>& ref : out)
    if (RectTransform* rect = ref.get()) rect->listed_.on = false;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  while (go->parent_) go = go->parent_;  // only a root can move; the whole tree goes with it
  Scene* from = go->scene_;
  if (!from || from == kept_.get()) return;
  for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
    if (it->get() == go) {
      kept_->roots_.push_back(std::move(*it));
      from->roots_.erase(it);
      go->scene_ = kept_.get();
      return;
    }
}

Subscription World::AddApplicationPauseListener(std::function<void(bool paused)> listener) {
  const int id = nextHookId_++;
  pauseListeners_.emplace_back(id, std::move(listener));
  return HandleFor(id, [](void* world, int listenerId) { static_cast<World*>(world)->RemoveApplicationPauseListener(listenerId); });
}

void World::RemoveApplicationPauseListener(int id) {
  std::erase_if(pauseListeners_, [id](const auto& entry) { return entry.first == id; });
}

void World::SendApplicationPause(bool paused) {
  // A copy: a listener may remove itself.
  auto listeners = pauseListeners_;
  for (auto& [id, listener] : listeners)
    if (listener) listener(paused);
  ForEachComponent([&](Component& c) {
    if (c.isActiveAndEnabled()) CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
  });
}

void World::SendApplicationQuit() {
  quitting_ = true;
  ForEachComponent([&](Component& c) {
    if (c.isActiveAndEnabled()) CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
  });
}

void World::RunPendingStarts() {
  RunQueued(pendingStarts_, startingNow_, [this](std::vector<Ref<Component>>& pending) {
    for (auto& r : pending) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroyed_) continue;
      if (!c->enabledState_) continue;  // queued again when next enabled
      c->started_ = true;
      CallHook(*c, "Start", [&] { c->Start(); });
    }
  });
}

void World::SweepDestroyed() {
  if (!timedDestroy_.empty()) {
    std::erase_if(timedDestroy_, [this](TimedDestroy& timed) {
      if (!timed.object) return true;
      if (time_.time + 1e-9 < timed.dueTime) return false;
      Destroy(timed.object.get());
      return true;
    });
  }
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!pendingDestroy_.empty()) {
    RunQueued(pendingDestroy_, destroyingNow_, [this](std::vector<Ref<Object>>& batch) {
      for (auto& r : batch)
        if (Object* o = r.get()) DestroyImmediate(o);
    });
  }
  CompactComponents();
}

void World::CompactComponents() {
  std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
}

void World::RunFrame(double realDelta) {
  time_.frameCount++;
  DrainMainThreadQueue();
  RunStage(FrameStage::FrameStart);

  float unscaled = static_cast<float>(realDelta);
  float clamped = std::min(unscaled, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime += realDelta;
  time_.realtimeSinceStartup += realDelta;
  time_.deltaTime = clamped * time_.timeScale;
  time_.time += time_.deltaTime;
  RunStage(FrameStage::AfterTime);

  RunPendingStarts();

  auto forEachRunning = [&](const char* hook, void (Component::*method)()) {
    size_t n = components_.size();  // components added during the pass wait for the next frame
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c && c->enabledState_ && c->started_ && !c->destroyed_) CallHook(*c, hook, [&] { (c->*method)(); });
    }
  };

  int steps = 0;
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      time_.fixedTime = time_.time;  // drop the backlog after a stall
      break;
    }
    time_.inFixedStep = true;
    forEachRunning("FixedUpdate", &Component::FixedUpdate);
    RunStage(FrameStage::PostFixedStep);
    time_.inFixedStep = false;
    routines_->CountFixedStep();
    routines_->Step(RoutineScheduler::Point::AfterFixedStep);
  }

  forEachRunning("Update", &Component::Update);
  routines_->Step(RoutineScheduler::Point::AfterUpdate);
  forEachRunning("LateUpdate", &Component::LateUpdate);
  RunStage(FrameStage::PostLateUpdate);
  RunStage(FrameStage::Draw);
  routines_->Step(RoutineScheduler::Point::EndOfFrame);
  SweepDestroyed();
  RunStage(FrameStage::EndOfFrame);
}

}  // namespace engine
