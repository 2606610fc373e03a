/*
 * Keeps achievement progress as preferences: a song list per week, counters, collected marks and
 * owed rewards, each kind under its own key prefix. A week's songs are one comma-separated text,
 * so a change reads the whole list, edits it and writes it back. Owed rewards have no index of
 * their own; their ids are recovered from the stored keys.
 */
#include "save/AchievementStore.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"

namespace {

// Song ids must not contain a comma: "a,b" would be read back as two songs.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(',');
    out += items[i];
  }
  return out;
}

}  // namespace

// The achievement id is not part of the key, so all achievements share one list per week.
std::string AchievementStore::WeekKey(int32_t week) {
  return std::string(kWeekListPrefix) + "_" + std::to_string(week);
}

void AchievementStore::StoreWeekList(int32_t week, const std::vector<std::string>& songIds) {
  Set(WeekKey(week), Join(songIds));
}

std::vector<std::string> AchievementStore::GetNoMissedSongsInWeek(std::string_view, int32_t week) const {
  const std::string text = Get<std::string>(WeekKey(week), "").value_or("");
  std::vector<std::string> songIds;
  size_t start = 0;
  // Empty pieces are dropped: "s1,,s2" gives s1 and s2, and an empty text gives no songs. At the
  // last piece comma becomes the text's size, so start moves past it and the loop ends.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) songIds.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return songIds;
}

std::vector<std::string> AchievementStore::SaveNoMissedStoryModeSong(std::string_view achievementId, int32_t week,
                                                                     std::string_view songId) {
  const std::vector<std::string> stored = GetNoMissedSongsInWeek(achievementId, week);
  // An empty id writes nothing and returns the list as stored, duplicates included.
  if (songId.empty()) return stored;
  std::vector<std::string> distinct;
  distinct.reserve(stored.size() + 1);
  auto keepFirst = [&distinct](std::string_view id) {
    if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.emplace_back(id);
  };
  // The first occurrence keeps its place: stored a, b, a with b added becomes a, b.
  for (const std::string& id : stored) keepFirst(id);
  keepFirst(songId);
  StoreWeekList(week, distinct);
  return distinct;
}

void AchievementStore::RemoveMissedStoryModeSong(std::string_view achievementId, int32_t week,
                                                 std::string_view songId) {
  if (songId.empty()) return;
  std::vector<std::string> songIds = GetNoMissedSongsInWeek(achievementId, week);
  // Removes all entries equal to songId, not just the first.
  std::erase(songIds, songId);
  // Written back also when the song was not listed: the key ends up present.
  StoreWeekList(week, songIds);
}

int32_t AchievementStore::GetCounter(std::string_view achievementId) const {
  return Get<int32_t>(std::string(kCounterPrefix) + std::string(achievementId), 0);
}

void AchievementStore::IncrementCounter(std::string_view achievementId) {
  // The sum is made in unsigned numbers because signed overflow is undefined; the largest int32_t
  // wraps to the smallest.
  const auto next = static_cast<int32_t>(static_cast<uint32_t>(GetCounter(achievementId)) + 1u);
  Set(std::string(kCounterPrefix) + std::string(achievementId), next);
}

void AchievementStore::SetCollected(std::string_view achievementId) {
  Set(std::string(kCollectedPrefix) + std::string(achievementId), int32_t{1});
  // The mark is stored first, so a callback that asks IsCollected sees it. It runs on each call,
  // also for an achievement already collected.
  if (onCollected) onCollected(achievementId);
}

bool AchievementStore::IsCollected(std::string_view achievementId) const {
  return Get<int32_t>(std::string(kCollectedPrefix) + std::string(achievementId), 0) == 1;
}

void AchievementStore::SetOwedRewards(std::string_view achievementId, std::string_view rewards) {
  Set(std::string(kOwedRewardsPrefix) + std::string(achievementId), std::string(rewards));
}

std::optional<std::string> AchievementStore::GetOwedRewards(std::string_view achievementId) const {
  // An empty optional means that nothing is stored, which differs from a stored empty text.
  return Get<std::string>(std::string(kOwedRewardsPrefix) + std::string(achievementId), std::nullopt);
}

std::vector<std::string> AchievementStore::OwedRewardIds() const {
  std::vector<std::string> ids;
  // Goes through all keys of the default store, so the prefix must not begin any other kind of
  // key.
  for (const std::string& key : engine::PreferenceStore::Default().Keys())
    if (key.starts_with(kOwedRewardsPrefix)) ids.push_back(key.substr(kOwedRewardsPrefix.size()));
  return ids;
}

void AchievementStore::RemoveOwedRewards(std::string_view achievementId) {
  // Deleting the key also takes the id out of OwedRewardIds; storing an empty text would leave it
  // listed.
  Delete(std::string(kOwedRewardsPrefix) + std::string(achievementId));
}
