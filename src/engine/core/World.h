#pragma once
// World: the whole running engine state. It owns the loaded scenes, the
// kept-across-loads scene, the handle table behind every Ref, the lifecycle
// queues, the routine scheduler, time and the per-world services (input,
// scene manager, tweens, audio, renderer, web requests ...).
//
// One world is current at a time (the newest; a test makes a fresh one).
// RunFrame advances it by one frame, in this order:
//   main-thread posts, FrameStart hooks (backend events, input, web polling),
//   time, AfterTime hooks (audio sink), pending Starts, fixed steps (FixedUpdate, PostFixedStep hooks such
//   as physics triggers, WaitForFixedUpdate routines), Update, routines,
//   LateUpdate, PostLateUpdate hooks (tweens, then animators), Draw hooks,
//   end-of-frame routines, deferred destroys, the pending scene switch.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/TimeState.h"

namespace engine {

class Object;
class GameObject;
class Component;
class RectTransform;
class RoutineScheduler;

// Where hooks of engine modules run in a frame (see the order above):
// FrameStart before time advances, AfterTime once the frame's deltas are set.
enum class FrameStage { FrameStart, AfterTime, PostFixedStep, PostLateUpdate, Draw, EndOfFrame };

// Per-world service: created on first use by World::Service<T>(), destroyed
// with the world (after every object is gone).
class WorldService {
 public:
  virtual ~WorldService() = default;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  uint64_t epoch() const { return epoch_; }

  // --- frame loop ---------------------------------------------------------
  // Advances one frame by `realDelta` seconds of real time.
  void RunFrame(double realDelta);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Adds a hook run at `stage` each frame, lower `order` first, for as long
  // as the returned handle is kept.
  [[nodiscard]] Subscription AddStageHook(FrameStage stage, std::function<void()> hook, int order = 0);

  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    services_.emplace(std::type_index(typeid(T)), std::move(created));
    serviceOrder_.push_back(std::type_index(typeid(T)));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  RoutineScheduler& routines() { return *routines_; }

  // --- scenes ---------------------------------------------------------------
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene& keptScene() { return *kept_; }
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  // The scene new root objects go to: the one being built, else the active one.
  Scene& TargetScene();
  Scene& CreateScene(std::string name);
  // Unloads a scene: every object in it is disabled and destroyed at once.
  void UnloadScene(Scene& scene);

  // While held, components added are queued; releasing the last hold runs
  // their Awake/OnEnable in creation order (scene and template building).
  void HoldHooks() { ++holdDepth_; }
  void ReleaseHooks();
  // Builds a tree with hooks held back, then runs them. Returns the build's result.
  template <class F>
  auto BuildWithHooksHeld(F&& build) {
    HoldHooks();
    struct Release {
      World* w;
      ~Release() { w->ReleaseHooks(); }
    } release{this};
    return build();
  }
  Scene* buildingScene() const { return building_; }
  void SetBuildingScene(Scene* scene) { building_ = scene; }

  // --- objects --------------------------------------------------------------
  void Destroy(Object* object);
  // Destroyed at the end of the first frame whose game time is `seconds`
  // or more past now (at once for 0 or less); an object destroyed earlier
  // is simply forgotten.
  void Destroy(Object* object, float seconds);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  // Every component of the loaded scenes (and the kept scene) in creation order.
  template <class F>
  void ForEachComponent(F&& visit) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (Component* c = components_[i].get()) visit(*c);
  }

  // Sends OnApplicationPause / OnApplicationQuit to every active component.
  // Pause listeners (services that report the application's state) hear it
  // first, each for as long as its handle is kept.
  void SendApplicationPause(bool paused);
  [[nodiscard]] Subscription AddApplicationPauseListener(std::function<void(bool paused)> listener);
  void SendApplicationQuit();
  bool isQuitting() const { return quitting_; }

  // --- layout bookkeeping ---------------------------------------------------
  // Rectangles whose layout may have changed since the list was last taken:
  // their own values, their children (added, removed, moved, activated or
  // deactivated), their activity or their components. The UI takes the list
  // and lays out again only what these reach. Each rectangle is listed once
  // until taken.
  void NoteRectChanged(RectTransform& rect);
  // The rectangle of `object`, if it has one.
  void NoteRectChanged(GameObject& object);
  // Hands the list over in `out` (its old contents dropped) and starts a new one.
  void TakeChangedRects(std::vector<Ref<RectTransform>>& out);

  // Logs a hook's exception as "<Type>.<Hook>: <what>"; returns false if it threw.
  bool CallHook(Component& c, const char* hook, const std::function<void()>& call);

  // --- handle table (used by Object and Ref) ---------------------------------
  HandleId RegisterObject(Object* object);
  void UnregisterObject(const HandleId& id);
  Object* Resolve(const HandleId& id) const {
    if (id.epoch != epoch_ || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }

  // Registered resets run when a world is created, so statics that are not
  // Refs start clean in each test.
  static void RegisterStaticReset(std::function<void()> reset);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class Lifecycle;

  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  struct StageHook {
    int id;
    FrameStage stage;
    int order;
    std::function<void()> hook;
    bool removed = false;  // removed while a stage ran; erased when it ends
  };

  void RemoveStageHook(int id);
  void RemoveApplicationPauseListener(int id);
  // A handle for hook or listener `id`, inert once this world is gone.
  Subscription HandleFor(int id, Subscription::RemoveFn remove);
  void RunStage(FrameStage stage);
  void RunPendingStarts();
  void SweepDestroyed();
  void DeleteGameObject(GameObject* object);
  void DeleteComponent(Component* component);
  void CompactComponents();

  uint64_t epoch_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int nextSceneHandle_ = 1;

  std::vector<Ref<Component>> components_;  // creation order
  std::vector<Ref<Component>> pendingHooks_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> pendingDestroy_;
  struct TimedDestroy {
    Ref<Object> object;
    double dueTime;
  };
  std::vector<TimedDestroy> timedDestroy_;
  // The batches being started or destroyed, taken from the queues above so
  // hooks can queue more meanwhile; kept so each frame reuses their storage.
  std::vector<Ref<Component>> startingNow_;
  std::vector<Ref<Object>> destroyingNow_;
  // The snapshots an activity change walks (Lifecycle::PropagateActive),
  // kept across frames so that pooled objects going in and out of use
  // allocate nothing; used as stacks, as hooks may change activity again.
  std::vector<Ref<Component>> activationComponents_;
  std::vector<Ref<GameObject>> activationChildren_;
  std::vector<Ref<Component>> deletingComponents_;  // DeleteGameObject's, used as a stack
  std::vector<Ref<RectTransform>> changedRects_;
  int holdDepth_ = 0;
  bool quitting_ = false;

  TimeState time_;
  // Each hook on the heap, so one running stays in place while hooks are
  // added or removed; RunStage walks a list of them kept across frames.
  std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
  std::vector<std::unique_ptr<StageHook>> stageHooks_;
  std::vector<StageHook*> stageRun_;
  int runningStages_ = 0;
  int nextHookId_ = 1;
  std::unique_ptr<RoutineScheduler> routines_;
  std::map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<std::type_index> serviceOrder_;
  // What the handles of hooks and listeners hold on to: it goes first in
  // teardown, once the services (which drop their own hooks) are gone.
  std::shared_ptr<char> handleToken_ = std::make_shared<char>();
};

}  // namespace engine
