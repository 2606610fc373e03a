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
// nothing.
#include <cstdint>
#include <memory>
#include <string>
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
  size_t handlerCount() const { return handlers_.size(); }

  void Update() override;

 private:
  struct Pending {
    std::shared_ptr<GameActivityBase> activity;
    int64_t frame;
  };
  struct Entry {
    std::string id;
    engine::Ref<engine::Component> component;
  };
  std::vector<Pending> pending_;
  std::vector<Entry> handlers_;
  std::vector<std::shared_ptr<GameActivityBase>> due_;  // kept to reuse its storage
};
