#pragma once
// GameActivityCenter: the hub that hands game activities to the handlers
// registered for them (the achievement and challenge work registers its
// own). PushActivity only queues: the queue is delivered in the centre's
// frame step, and only what was pushed in an earlier frame, so a push
// never reaches a handler inside the pusher's own frame. An activity whose
// id is queued already is not queued again. Handlers see every activity in
// push order and tell the kinds apart by their class.
#include <functional>
#include <memory>
#include <vector>

#include "achievements/GameActivityBase.h"
#include "app/Singleton.h"

class GameActivityCenter : public Singleton<GameActivityCenter> {
  ENGINE_COMPONENT(GameActivityCenter)

 public:
  using Handler = std::function<void(const std::shared_ptr<GameActivityBase>&)>;

  void PushActivity(std::shared_ptr<GameActivityBase> activity);
  // Returns an id for RemoveHandler.
  int AddHandler(Handler handler);
  void RemoveHandler(int id);
  size_t pendingCount() const { return pending_.size(); }

  void Update() override;

 private:
  struct Pending {
    std::shared_ptr<GameActivityBase> activity;
    int64_t frame;
  };
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Pending> pending_;
  std::vector<Entry> handlers_;
  int nextHandlerId_ = 1;
};
