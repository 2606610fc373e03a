#pragma once
// MusicLoadHandler: a song player's load callback (no arguments), and the
// event that holds them: handlers run in subscription order; one removed
// while the event runs is skipped, one added meanwhile waits for the next
// raise. Raising an event with no handler does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

using MusicLoadHandler = std::function<void()>;

class MusicLoadEvent {
 public:
  // The handler stays for as long as the returned handle is kept.
  [[nodiscard]] engine::Subscription Add(MusicLoadHandler handler);
  size_t count() const { return handlers_->size(); }
  void Invoke();

 private:
  struct Entry {
    int id;
    MusicLoadHandler handler;
  };
  std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
  int nextId_ = 1;
};
