#pragma once
// GameActivityBase: one activity passed through GameActivityCenter to the
// handlers of its kind (receivers tell the kinds apart by their class).
// Every activity gets its own id when it is made, so the centre can refuse
// the same activity queued twice.
#include <string>

class GameActivityBase {
 public:
  virtual ~GameActivityBase() = default;
  const std::string& Id() const { return id_; }

 protected:
  GameActivityBase();

 private:
  std::string id_;
};
