#include "achievements/GameActivityCenter.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivityBase> activity) {
  if (!activity) return;
  const bool queued = std::ranges::any_of(pending_, [&](const Pending& p) { return p.activity->Id() == activity->Id(); });
  if (queued) return;
  pending_.push_back({std::move(activity), engine::Time::frameCount()});
}

void GameActivityCenter::Register(IGameActivityHandler& handler) {
  auto* component = dynamic_cast<engine::Component*>(&handler);
  if (!component) {
    engine::Log::Error("GameActivityCenter: a handler that is no component cannot be registered");
    return;
  }
  const std::string& id = handler.Id();
  if (std::ranges::any_of(handlers_, [&](const Entry& e) { return e.id == id; })) return;
  handlers_.push_back({id, engine::Ref<engine::Component>(component)});
}

void GameActivityCenter::Unregister(const IGameActivityHandler& handler) {
  // A new list: a pass in progress goes on over the list it began with.
  std::vector<Entry> kept;
  kept.reserve(handlers_.size());
  for (const Entry& e : handlers_)
    if (e.id != handler.Id()) kept.push_back(e);
  handlers_ = std::move(kept);
}

void GameActivityCenter::Update() {
  // A handler destroyed without unregistering takes nothing any more.
  std::erase_if(handlers_, [](const Entry& e) { return !e.component; });
  if (pending_.empty() || handlers_.empty()) return;
  const int64_t frame = engine::Time::frameCount();
  due_.clear();
  for (const Pending& p : pending_)
    if (p.frame < frame) due_.push_back(p.activity);
  if (due_.empty()) return;

  std::vector<std::string> done;
  for (const std::shared_ptr<GameActivityBase>& activity : due_) {
    // The list in place when this activity's turn begins; a handler that
    // unregisters another one changes only later turns.
    const std::vector<Entry> handlers = handlers_;
    std::vector<engine::Ref<engine::Component>> matching;
    for (const Entry& e : handlers) {
      auto* handler = dynamic_cast<IGameActivityHandler*>(e.component.get());
      if (!handler) continue;  // destroyed without unregistering
      const ActivityHandlerAttribute* attribute = handler->HandlerAttribute();
      if (attribute && attribute->CanHandle(typeid(*activity))) matching.push_back(e.component);
    }
    if (!matching.empty() || activity->IsOneShot()) done.push_back(activity->Id());
    for (const engine::Ref<engine::Component>& component : matching)
      if (auto* handler = dynamic_cast<IGameActivityHandler*>(component.get())) handler->Handle(activity);
  }
  due_.clear();
  if (done.empty()) return;
  std::erase_if(pending_, [&](const Pending& p) { return std::ranges::find(done, p.activity->Id()) != done.end(); });
}
