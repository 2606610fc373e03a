#pragma once
// MusicLoadHandler: a song player's load callback (no arguments), and the
// event that holds them: handlers run in subscription order; one removed
// while the event runs is skipped, one added meanwhile waits for the next
// raise. Raising an event with no handler does nothing.
#include <functional>
#include <memory>
#include <vector>

using MusicLoadHandler = std::function<void()>;

class MusicLoadEvent {
 public:
  // Returns an id for Remove.
  int Add(MusicLoadHandler handler);
  void Remove(int id);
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
