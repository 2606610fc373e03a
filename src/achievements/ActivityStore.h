#pragma once
// ActivityStore: activities of one class pushed again and again in play
// (a challenge game's progress after every hit), made once and handed out
// again, so a push allocates nothing once the store holds as many as are
// on their way at once.
//
//   auto store = ActivityStore<SongProgressActivity>::Make(8, nullptr);  // 8 ready
//   center->PushActivity(store->Take(record));   // record: Refill's arguments
//
// Take hands out a stored activity refilled with the arguments (its
// Refill) and with a new id, or makes a new one (its constructor) when none
// is back yet. GameActivityCenter gives an activity back (TakeBack) once it
// has delivered it and holds the last reference; one still held elsewhere
// is simply not reused. An activity that outlives its store is dropped as
// any other. Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "achievements/GameActivityBase.h"

template <class Activity>
class ActivityStore final : public IActivityHome, public std::enable_shared_from_this<ActivityStore<Activity>> {
 public:
  // A store holding `ready` activities made from `args` (with room for as
  // many more), so the first pushes in play find one waiting.
  template <class... Args>
  static std::shared_ptr<ActivityStore> Make(size_t ready, const Args&... args) {
    std::shared_ptr<ActivityStore> store = Make();
    store->stored_.reserve(2 * ready);
    for (size_t i = 0; i < ready; ++i) store->stored_.push_back(std::make_shared<Activity>(args...));
    return store;
  }
  static std::shared_ptr<ActivityStore> Make() { return std::shared_ptr<ActivityStore>(new ActivityStore()); }

  template <class... Args>
  std::shared_ptr<Activity> Take(Args&&... args) {
    std::shared_ptr<Activity> activity;
    if (stored_.empty()) {
      activity = std::make_shared<Activity>(std::forward<Args>(args)...);
    } else {
      activity = std::move(stored_.back());
      stored_.pop_back();
      activity->Refill(std::forward<Args>(args)...);
      activity->RenewId();
    }
    activity->home_ = this->weak_from_this();
    return activity;
  }

  void TakeBack(std::shared_ptr<GameActivityBase> activity) override {
    auto own = std::dynamic_pointer_cast<Activity>(std::move(activity));
    if (own) stored_.push_back(std::move(own));
  }

  size_t storedCount() const { return stored_.size(); }

 private:
  ActivityStore() = default;

  std::vector<std::shared_ptr<Activity>> stored_;
};
