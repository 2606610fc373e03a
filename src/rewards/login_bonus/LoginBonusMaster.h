#pragma once
// LoginBonusMaster: one login-bonus calendar: its id (the key of its login
// day and claimed flags), its days in display order, and the texts of its
// start (included) and end (excluded); an empty text is no bound.
//
// Bounds read as "MM/dd/yyyy" or "yyyy-MM-dd", either with " HH:mm" or
// " HH:mm:ss" after it (none: 00:00), in local time. A bound that reads in
// none of these forms makes the calendar not current, with one warning
// naming the calendar and the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/WallClock.h"
#include "rewards/login_bonus/LoginBonusDayMaster.h"

class LoginBonusMaster {
 public:
  std::string id;
  std::vector<LoginBonusDayMaster> days;
  std::string startTime;
  std::string endTime;

  // Some day is reached and not claimed; read from the store at each call.
  bool HasRewardToClaim() const;
  // Whether `now` lies within the bounds.
  bool IsCurrentAt(const engine::DateTime& now) const;

  // A calendar bound in one of the accepted forms, or nothing.
  static std::optional<engine::DateTime> ParseCalendarTime(std::string_view text);

 private:
  // Whether the bound was read; warns once per calendar for a bad one.
  std::optional<int64_t> BoundSeconds(const std::string& text) const;
  mutable bool warned_ = false;
};
