/*
 * Keeps handlers in a shared list, from which a subscription removes its own entry by id.
 */
#include "media/MusicLoadHandler.h"

#include <algorithm>

engine::Subscription MusicLoadEvent::Add(MusicLoadHandler handler) {
  int id = nextId_++;
  handlers_->push_back({id, std::move(handler)});
  return engine::Subscription(std::weak_ptr<void>(handlers_), [](void* list, int handlerId) {
    std::erase_if(*static_cast<std::vector<Entry>*>(list), [handlerId](const Entry& e) { return e.id == handlerId; });
  }, id);
}

void MusicLoadEvent::Invoke() {
  std::shared_ptr<std::vector<Entry>> list = handlers_;  // a handler may destroy the player
  std::vector<int> ids;
  for (const auto& e : *list) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
    if (it == list->end()) continue;
    // Called through a copy, because the handler may add or remove entries, which can move or
    // destroy the stored function while it runs.
    MusicLoadHandler call = it->handler;
    if (call) call();
  }
}
