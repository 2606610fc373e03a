/*
 * Answers week questions by scanning the event's lists, and records receipt through the shared
 * stores. The marking methods are const because they change stored state, not the event.
 */
#include "catalogue/EventData.h"

#include "engine/store/PreferenceStore.h"
#include "save/PlayerDataPrefs.h"

std::optional<EventWeekSetting> EventData::GetWeekSetting(int week) const {
  for (const EventWeekSetting& setting : listWeekSetting)
    if (setting.index == week) return setting;
  return std::nullopt;
}

std::vector<EventReward> EventData::GetWeekReward(int week) const {
  std::vector<EventReward> rewards;
  for (const EventReward& reward : listEventReward)
    if (reward.weekIndex == week) rewards.push_back(reward);
  return rewards;
}

void EventData::MarkWeekReceived(int week) const {
  // Two rewards in one week write the same week flag twice, each time as 1; only the unlocked
  // items differ. A week without rewards leaves the flag unset.
  for (const EventReward& reward : GetWeekReward(week)) MarkWeekReceived(reward);
}

void EventData::MarkWeekReceived(const EventReward& reward) const {
  engine::PreferenceStore::Default().SetInt(EventReward::ReceivedKey(eventId, reward.weekIndex), 1);
  PlayerDataPrefs::SetCharacterUnlocked(UnlockPrefix(reward.rewardType), reward.rewardId, 1);
}

std::string_view EventData::UnlockPrefix(EventRewardType type) {
  switch (type) {
    case EventRewardType::Companion: return "GF-";
    case EventRewardType::OpponentCharacter: return "OP-";
    case EventRewardType::ArrowTheme: return "NOTE-";
    case EventRewardType::MyCharacter: break;
  }
  return "";
}
