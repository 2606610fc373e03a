#pragma once
// IFreePlayTracker: the two free-play design events. Nothing in the game
// sends them yet; their ids are fixed so that a later caller matches them.
#include <string_view>

#include "online/IAnalyticsTracker.h"

class IFreePlayTracker : public IAnalyticsTracker {
 public:
  // "FreePlay::BotPlay::" + text.
  virtual void TrackBotPlay(std::string_view text) = 0;
  // "FreePlay::CustomTime::" + text.
  virtual void TrackCustomTime(std::string_view text) = 0;
};
