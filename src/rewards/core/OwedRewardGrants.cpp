/*
 * Stores the rewards of an achievement as a JSON text and later turns the stored texts back into
 * one list for the reward system. Owe writes an entry; Grant and GrantAtFirstStart collect entries
 * through CollectOwed and pass them to HandOver, which applies the rewards and then removes the
 * entries. Collecting removes only the entries it rejects, so the good ones stay stored until they
 * are applied.
 */
#include "rewards/core/OwedRewardGrants.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "rewards/core/RewardSystem.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

namespace {

// Whether a reward system of this world has started already.
struct RewardSystemStarted : engine::WorldService {
  explicit RewardSystemStarted(engine::World&) {}
  bool started = false;
};

IAchievementStore& Store() { return StoreRegistry::Instance().GetAchievementStore(); }

// The rewards still owed for one achievement, appended to `list`; a bad
// entry, or one whose achievement is not collected, is removed unread.
void CollectOwed(const std::string& achievementId, RewardList& list) {
  IAchievementStore& store = Store();
  const std::optional<std::string> text = store.GetOwedRewards(achievementId);
  if (!text) return;
  if (!store.IsCollected(achievementId)) {
    engine::Log::Info("Owed rewards of " + achievementId + " dropped: the achievement is not collected");
    store.RemoveOwedRewards(achievementId);
    return;
  }
  const nlohmann::json entries = engine::ParseJson(*text).value;  // null when it does not parse
  // Gathered apart from `list`, so an entry counts as a whole: if the second of three rewards is
  // bad, the loop stops there and the first is not granted either.
  RewardList rewards;
  bool readable = entries.is_array();
  for (size_t i = 0; readable && i < entries.size(); ++i) {
    auto reward = RewardData::Read(entries[i], nullptr);
    readable = reward != nullptr;
    rewards.push_back(std::move(reward));
  }
  if (!readable) {
    engine::Log::Warning("Owed rewards of " + achievementId + " dropped: the saved entry cannot be read");
    store.RemoveOwedRewards(achievementId);
    return;
  }
  list.insert(list.end(), rewards.begin(), rewards.end());
}

// Joins the rewards in the order of the ids. A good entry is still stored after it is read, so the
// ids must be distinct: a repeated one would add its rewards twice.
RewardList OwedRewards(const std::vector<std::string>& achievementIds) {
  RewardList rewards;
  for (const std::string& id : achievementIds) CollectOwed(id, rewards);
  return rewards;
}

// Removed only once the system has applied them.
void HandOver(RewardSystem& system, const std::vector<std::string>& achievementIds, const RewardList& rewards) {
  system.HandleReceivedRewards(rewards);
  for (const std::string& id : achievementIds) Store().RemoveOwedRewards(id);
}

}  // namespace

// Null rewards are skipped. When nothing remains no entry is written, so the achievement does not
// turn up among the owed ids.
void OwedRewardGrants::Owe(std::string_view achievementId, const std::vector<std::shared_ptr<RewardData>>& rewards) {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& reward : rewards)
    if (reward) entries.push_back(RewardData::Write(*reward));
  if (entries.empty()) return;
  Store().SetOwedRewards(achievementId, entries.dump());
}

void OwedRewardGrants::Grant(RewardSystem& system, const std::vector<std::string>& achievementIds) {
  // The rewards are read from the store now, not when the grant was planned. Entries applied in
  // the meantime therefore add nothing, yet the system is still called, with an empty list if need
  // be.
  HandOver(system, achievementIds, OwedRewards(achievementIds));
}

void OwedRewardGrants::GrantAtFirstStart(RewardSystem& system) {
  if (engine::World* world = engine::World::Current()) {
    // The mark belongs to the world, so each new world grants once again. Without a current world
    // there is no mark and the call goes straight on to the store.
    auto& mark = world->Service<RewardSystemStarted>();
    if (mark.started) return;
    // Set before anything is read, so later systems of this world do nothing even when the first
    // found nothing owed.
    mark.started = true;
  }
  // A list of its own, because CollectOwed may remove entries from the store while the ids are
  // being walked.
  const std::vector<std::string> owed = Store().OwedRewardIds();
  const RewardList rewards = OwedRewards(owed);
  if (!rewards.empty()) HandOver(system, owed, rewards);
}
