#include "media/MusicLoadHandler.h"

#include <algorithm>

int MusicLoadEvent::Add(MusicLoadHandler handler) {
  int id = nextId_++;
  handlers_->push_back({id, std::move(handler)});
  return id;
}

void MusicLoadEvent::Remove(int id) {
  std::erase_if(*handlers_, [id](const Entry& e) { return e.id == id; });
}

void MusicLoadEvent::Invoke() {
  std::shared_ptr<std::vector<Entry>> list = handlers_;  // a handler may destroy the player
  std::vector<int> ids;
  for (const auto& e : *list) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
    if (it == list->end()) continue;
    MusicLoadHandler call = it->handler;
    if (call) call();
  }
}
