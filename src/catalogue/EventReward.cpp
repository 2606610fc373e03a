/*
 * Builds the received-flag key in one place, so this reader and EventData's writer agree: "ev" and
 * week 3 give "ev_reward_3".
 */
#include "catalogue/EventReward.h"

#include "engine/store/PreferenceStore.h"

bool EventReward::IsReceived(std::string_view eventId) const {
  return engine::PreferenceStore::Default().GetInt(ReceivedKey(eventId, weekIndex), 0) > 0;
}

std::string EventReward::ReceivedKey(std::string_view eventId, int week) {
  return std::string(eventId) + "_reward_" + std::to_string(week);
}
