#pragma once
// ActionEventActivity: the activity of one fired ActionEvent. Its id is new
// for every activity (GameActivityBase), so two firings of one asset are two
// activities.
#include <memory>
#include <utility>

#include "achievements/ActionEvent.h"
#include "achievements/GameActivityBase.h"

class ActionEventActivity : public GameActivityBase {
 public:
  explicit ActionEventActivity(std::shared_ptr<ActionEvent> actionEvent) : actionEvent(std::move(actionEvent)) {}

  std::shared_ptr<ActionEvent> actionEvent;
};
