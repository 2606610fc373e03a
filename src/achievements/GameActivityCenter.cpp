#include "achievements/GameActivityCenter.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivityBase> activity) {
  if (!activity) return;
  const bool queued = std::ranges::any_of(pending_, [&](const Pending& p) { return p.activity->Id() == activity->Id(); });
  if (queued) return;
  pending_.push_back({std::move(activity), engine::Time::frameCount()});
}

int GameActivityCenter::AddHandler(Handler handler) {
  handlers_.push_back({nextHandlerId_, std::move(handler)});
  return nextHandlerId_++;
}

void GameActivityCenter::RemoveHandler(int id) {
  std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

void GameActivityCenter::Update() {
  const int64_t frame = engine::Time::frameCount();
  // Taken out first: a handler may push new activities (for a later frame)
  // or change the handler list.
  std::vector<std::shared_ptr<GameActivityBase>> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.frame >= frame) return false;
    due.push_back(std::move(p.activity));
    return true;
  });
  for (const auto& activity : due) {
    const std::vector<Entry> handlers = handlers_;
    for (const Entry& entry : handlers)
      if (entry.handler) entry.handler(activity);
  }
}
