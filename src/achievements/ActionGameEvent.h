/*
 * Carries the fired asset by shared, read-only pointer: the event keeps the asset alive, and its
 * id is read from it, not copied.
 */
#pragma once
// ActionGameEvent: the game event of one fired ActionEvent.
#include <memory>
#include <utility>

#include "achievements/ActionEvent.h"
#include "achievements/IGameEvent.h"

class ActionGameEvent : public IGameEvent {
 public:
  explicit ActionGameEvent(std::shared_ptr<const ActionEvent> actionEvent) : actionEvent_(std::move(actionEvent)) {}
  const std::shared_ptr<const ActionEvent>& GetActionEvent() const { return actionEvent_; }

 private:
  std::shared_ptr<const ActionEvent> actionEvent_;
};
