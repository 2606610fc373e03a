#pragma once
// GameActivityCenter: the hub that hands game activities to the handlers
// that declare their class. PushActivity only queues, and a frame's
// dispatch offers only what was pushed in an earlier frame, so a push never
// reaches a handler inside the pusher's own frame (and what a handler
// pushes arrives on the next one). An activity whose id is queued already
// is not queued again; a handler whose id is registered already is not
// registered again. Each pass hands every due activity, in push order, to
// every matching handler, in registration order, and then drops what was
// taken; what nobody takes waits (across scene changes) unless it is
// one-shot. With no handler at all, or nothing pending, a frame does
// nothing and allocates nothing.
//
// A delivered activity that came from an ActivityStore and that nothing but
// the hub holds any more goes back to its store.
//
// A handler that raises does not stop the pass: the failure is logged once
// per handler type and activity type, the activity counts as delivered to
// it, and the pass goes on, so nothing is delivered twice and a bad
// activity cannot stall the bus.
//
// The handler list is never changed in place: Register and Unregister put a
// new list in place, so the delivery of an activity walks the list as it
// stood when that activity's turn began, and a change made from inside a
// handler takes effect from the next activity's turn.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "achievements/GameActivityBase.h"
#include "achievements/IGameActivityHandler.h"
#include "app/Singleton.h"
#include "engine/core/Ref.h"

class GameActivityCenter : public Singleton<GameActivityCenter> {
  ENGINE_COMPONENT(GameActivityCenter)

 public:
  void PushActivity(std::shared_ptr<GameActivityBase> activity);
  // The handler must be a component (the hub keeps a Ref to it).
  void Register(IGameActivityHandler& handler);
  void Unregister(const IGameActivityHandler& handler);

  size_t pendingCount() const { return pending_.size(); }
  size_t handlerCount() const { return handlers_ ? handlers_->size() : 0; }

  void Awake() override;
  void Update() override;

 private:
  struct Pending {
    std::shared_ptr<GameActivityBase> activity;
    int64_t frame;
    bool handled = false;
  };
  struct Entry {
    std::string id;
    engine::Ref<engine::Component> component;
  };
  using HandlerList = std::vector<Entry>;

  void Deliver(engine::Component& component, IGameActivityHandler& handler,
               const std::shared_ptr<GameActivityBase>& activity);
  // Room made as the hub wakes for the activities of a busy moment (a
  // challenge game pushes two a hit), so its lists grow in play only past it.
  static constexpr size_t kPendingRoom = 64;

  void DropDestroyedHandlers();
  static void GiveBack(std::shared_ptr<GameActivityBase>& activity);

  std::vector<Pending> pending_;
  std::shared_ptr<const HandlerList> handlers_;
  std::vector<size_t> due_;  // indices into pending_, kept to reuse the storage
  std::vector<engine::Ref<engine::Component>> matching_;  // likewise
  std::set<std::pair<std::string, std::string>> reportedFailures_;  // handler type, activity type
  bool sawDestroyedHandler_ = false;
};
