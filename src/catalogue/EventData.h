#pragma once
// EventData: the definition of a timed week event, carried by the event
// catalogue. So far only its id; the event item adds its name, rewards and
// week settings.
#include <string>

struct EventData {
  // Prefixes the event's score keys and its stored week-unlock number.
  std::string eventId;
};
