#pragma once
// EventData: the definition of a timed week event, carried by the event
// catalogue (SongData::eventData), and its four operations: a week's
// setting, a week's rewards, and marking a week's rewards received.
//
// Stored state (the preference store, each write on its own, no explicit
// save: the store writes every value through at once):
// - eventId + "_reward_" + week: 1 once the week's rewards were received;
//   the flag belongs to the week, so all its rewards are received together;
// - prefix + "UnlockCharacter" + rewardId: 1 for each received reward's item,
//   the prefix by kind ("" MyCharacter and any unknown kind, "GF-"
//   Companion, "OP-" OpponentCharacter, "NOTE-" ArrowTheme).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/EventReward.h"
#include "catalogue/EventWeekSetting.h"

struct EventData {
  // Prefixes the event's score keys and its stored week-unlock number, and
  // names the event's own scene.
  std::string eventId;
  std::string eventName;
  std::vector<EventReward> listEventReward;    // any order, any number per week
  std::vector<EventWeekSetting> listWeekSetting;  // one per week index

  // The first setting, in list order, for `week`; none without one. A copy,
  // so a screen may keep it.
  std::optional<EventWeekSetting> GetWeekSetting(int week) const;
  // A new list of the rewards of `week`, in list order; empty for none.
  std::vector<EventReward> GetWeekReward(int week) const;
  // Marks every reward of `week` received, in list order; nothing without one.
  void MarkWeekReceived(int week) const;
  // Stores this event's received flag of the reward's week, then unlocks the
  // reward's item under its kind's prefix.
  void MarkWeekReceived(const EventReward& reward) const;

  // The unlock prefix of a reward kind (see above).
  static std::string_view UnlockPrefix(EventRewardType type);
};
