#pragma once
// GameActivityBase: the base of every activity on GameActivityCenter. Every
// activity gets its own GUID id when it is made, so the hub can refuse the
// same activity queued twice while two firings of one thing stay two.
#include <string>

#include "achievements/IGameActivity.h"

class GameActivityBase : public IGameActivity {
 public:
  const std::string& Id() const override { return id_; }

 protected:
  GameActivityBase();

 private:
  std::string id_;
};
