/*
 * Compares the id of a fired action with the wanted one.
 */
#include "achievements/filters/ActionEventFilter.h"

#include "achievements/ActionGameEvent.h"

bool ActionEventFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* action = dynamic_cast<const ActionGameEvent*>(gameEvent.get());
  // Other event kinds and a missing action give false.
  return action && action->GetActionEvent() && action->GetActionEvent()->eventId == eventId;
}
