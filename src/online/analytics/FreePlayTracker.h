#pragma once
// FreePlayTracker: IFreePlayTracker over the current world's analytics
// service. No state: each call is one design event.
#include "online/analytics/IFreePlayTracker.h"

class FreePlayTracker : public IFreePlayTracker {
 public:
  static constexpr std::string_view kBotPlayPrefix = "FreePlay::BotPlay::";
  static constexpr std::string_view kCustomTimePrefix = "FreePlay::CustomTime::";

  void TrackBotPlay(std::string_view text) override;
  void TrackCustomTime(std::string_view text) override;
};
