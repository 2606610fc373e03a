#pragma once
// GameActivityBase: the base of every activity on GameActivityCenter. Every
// activity gets its own GUID id when it is made, and a new one each time an
// ActivityStore hands it out again, so the hub can refuse the same activity
// queued twice while two firings of one thing stay two.
//
// An activity that came from a store goes back to it once the hub has
// delivered it and nothing else holds it: a handler that wants to keep what
// an activity carries copies it (or keeps the record it points to), never
// the activity itself.
#include <memory>
#include <string>

#include "achievements/IGameActivity.h"

class GameActivityBase;

// Where a delivered activity goes back to (ActivityStore).
class IActivityHome {
 public:
  virtual ~IActivityHome() = default;
  virtual void TakeBack(std::shared_ptr<GameActivityBase> activity) = 0;
};

class GameActivityBase : public IGameActivity {
 public:
  const std::string& Id() const override { return id_; }

  // The store the activity goes back to after delivery; none for one made
  // on its own.
  const std::weak_ptr<IActivityHome>& home() const { return home_; }

 protected:
  GameActivityBase();

 private:
  template <class Activity>
  friend class ActivityStore;

  // A new id, written over the old one in place.
  void RenewId();

  std::string id_;
  std::weak_ptr<IActivityHome> home_;
};
