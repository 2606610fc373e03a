/*
 * Queues pushed activities and delivers them from Update to the handlers whose declared list names
 * the activity's exact class. An activity without a taker waits in the queue, unless it is
 * one-shot. The handler list is never edited in place: every change builds a new list and swaps it
 * in, so a turn in progress keeps the one it holds.
 */
#include "achievements/GameActivityCenter.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace {

// The activity's class name without namespaces, for the failure line.
std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangled name is allocated with malloc, so it is released with free, which also accepts
  // the null of a failed call.
  std::free(demangled);
  if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace

void GameActivityCenter::Awake() {
  Singleton::Awake();
  pending_.reserve(kPendingRoom);
  due_.reserve(kPendingRoom);
  matching_.reserve(kPendingRoom);
}

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivityBase> activity) {
  if (!activity) return;
  // Only the queue is searched: an id already delivered and removed can be pushed again. During a
  // pass delivered entries are still queued, so a handler pushing its own activity back is
  // refused.
  const bool queued = std::ranges::any_of(pending_, [&](const Pending& p) { return p.activity->Id() == activity->Id(); });
  if (queued) return;
  // The frame stamp delays delivery: pushed in frame 100, an activity is due from frame 101 on.
  pending_.push_back({std::move(activity), engine::Time::frameCount()});
}

void GameActivityCenter::Register(IGameActivityHandler& handler) {
  // The list refers to handlers as components, because such a reference reads as null once the
  // component is destroyed.
  auto* component = dynamic_cast<engine::Component*>(&handler);
  if (!component) {
    engine::Log::Error("GameActivityCenter: a handler that is no component cannot be registered");
    return;
  }
  const std::string& id = handler.Id();
  if (handlers_ && std::ranges::any_of(*handlers_, [&](const Entry& e) { return e.id == id; })) return;
  auto next = std::make_shared<HandlerList>();
  if (handlers_) {
    next->reserve(handlers_->size() + 1);
    *next = *handlers_;
  }
  next->push_back({id, engine::Ref<engine::Component>(component)});
  handlers_ = std::move(next);
}

void GameActivityCenter::Unregister(const IGameActivityHandler& handler) {
  auto next = std::make_shared<HandlerList>();
  if (handlers_)
    for (const Entry& e : *handlers_)
      if (e.id != handler.Id()) next->push_back(e);
  handlers_ = std::move(next);
}

void GameActivityCenter::Update() {
  // Without handlers nothing is taken off the queue, not even one-shot activities.
  if (pending_.empty() || !handlers_ || handlers_->empty()) return;
  const int64_t frame = engine::Time::frameCount();
  // Indices stay valid through the pass: it only appends to pending_.
  due_.clear();
  // Positions are kept rather than references because a handler may push, and growing pending_ can
  // move its elements. What it pushes carries the current frame, so it waits for a later pass.
  for (size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i].frame < frame) due_.push_back(i);
  if (due_.empty()) return;

  bool anyHandled = false;
  for (const size_t index : due_) {
    // A copy of the pointer, since the queue's own may move during delivery. It ends with the
    // turn, before GiveBack counts the holders.
    const std::shared_ptr<GameActivityBase> activity = pending_[index].activity;
    // The list in place when this activity's turn begins, held for the turn:
    // a handler that registers or unregisters another one changes only
    // later turns.
    const std::shared_ptr<const HandlerList> handlers = handlers_;
    matching_.clear();
    for (const Entry& e : *handlers) {
      auto* handler = dynamic_cast<IGameActivityHandler*>(e.component.get());
      if (!handler) {  // destroyed without unregistering
        sawDestroyedHandler_ = true;
        continue;
      }
      const ActivityHandlerAttribute* attribute = handler->HandlerAttribute();
      if (attribute && attribute->CanHandle(typeid(*activity))) matching_.push_back(e.component);
    }
    if (!matching_.empty() || activity->IsOneShot()) {
      // Marked before the handlers run: a handler that raises still leaves
      // the activity delivered.
      pending_[index].handled = true;
      anyHandled = true;
    }
    // Cast again because an earlier handler in this turn may have destroyed this one; its
    // reference is then null and it is skipped.
    for (const engine::Ref<engine::Component>& component : matching_)
      if (auto* handler = dynamic_cast<IGameActivityHandler*>(component.get()))
        Deliver(*component, *handler, activity);
  }
  due_.clear();
  matching_.clear();
  // Removal waits until all turns are over, as erasing earlier would shift the positions in due_.
  // Giving back comes first, while the entries still hold their activities.
  if (anyHandled) {
    for (Pending& p : pending_)
      if (p.handled) GiveBack(p.activity);
    std::erase_if(pending_, [](const Pending& p) { return p.handled; });
  }
  if (sawDestroyedHandler_) DropDestroyedHandlers();
}

void GameActivityCenter::Deliver(engine::Component& component, IGameActivityHandler& handler,
                                 const std::shared_ptr<GameActivityBase>& activity) {
  // An exception ends here, so the remaining handlers and activities still get their turn.
  std::string message;
  try {
    handler.Handle(activity);
    return;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  auto key = std::make_pair(std::string(component.TypeName()), SimpleTypeName(typeid(*activity)));
  // Each pair of handler type and activity type is logged once, so a handler failing every frame
  // does not flood the log.
  if (!reportedFailures_.insert(key).second) return;
  engine::Log::Error("GameActivityCenter: " + key.first + " failed on " + key.second + ": " + message);
}

void GameActivityCenter::GiveBack(std::shared_ptr<GameActivityBase>& activity) {
  // Only the hub holds it now: no handler kept it, so its store may hand it
  // out again.
  if (!activity || activity.use_count() != 1) return;
  // When the store is already gone, lock gives null and the activity is released with its queue
  // entry.
  if (std::shared_ptr<IActivityHome> home = activity->home().lock()) home->TakeBack(std::move(activity));
}

void GameActivityCenter::DropDestroyedHandlers() {
  sawDestroyedHandler_ = false;
  auto next = std::make_shared<HandlerList>();
  for (const Entry& e : *handlers_)
    if (e.component) next->push_back(e);
  handlers_ = std::move(next);
}
