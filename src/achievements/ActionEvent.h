#pragma once
// ActionEvent: a data asset naming one user action. Stage content fires it
// (as an ActionEventActivity); achievement and challenge filters match the
// activity by `eventId`.
#include <string>

class ActionEvent {
 public:
  std::string eventId;
};
