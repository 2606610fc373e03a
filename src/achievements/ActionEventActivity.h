#pragma once
// ActionEventActivity: the activity of one fired ActionEvent. Its id is new
// for every activity (GameActivityBase), so two firings of one asset are two
// activities.
#include <memory>
#include <utility>

#include "achievements/ActionEvent.h"
#include "achievements/ActionGameEvent.h"
#include "achievements/GameActivityBase.h"

class ActionEventActivity : public GameActivityBase {
 public:
  explicit ActionEventActivity(std::shared_ptr<ActionEvent> actionEvent) : actionEvent(std::move(actionEvent)) {}

  const std::shared_ptr<ActionEvent>& GetActionEvent() const { return actionEvent; }
  std::shared_ptr<IGameEvent> ToGameEvent() const override { return std::make_shared<ActionGameEvent>(actionEvent); }

  std::shared_ptr<ActionEvent> actionEvent;
};
