#pragma once
// ActionEvent: a data asset naming one user action. Stage content fires it
// (as an ActionEventActivity); achievement and challenge filters match it by
// `eventId` alone (ordinal equality), never by the asset object, so two
// assets with one id are one action.
#include <string>

class ActionEvent {
 public:
  std::string eventId;
  const std::string& EventId() const { return eventId; }
};
