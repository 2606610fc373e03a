#pragma once
// EventData: the definition of a timed week event, carried by the event
// catalogue. Its lookups (a week's rewards and setting) belong to the event
// screens.
#include <string>
#include <vector>

#include "modes/story/EventReward.h"
#include "modes/story/EventWeekSetting.h"

struct EventData {
  // Prefixes the event's score keys and its stored week-unlock number.
  std::string eventId;
  std::string eventName;
  std::vector<EventReward> listEventReward;
  std::vector<EventWeekSetting> listWeekSetting;
};
