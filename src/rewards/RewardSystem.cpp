/*
 * Publishes the component through `ins` and replaces the kept list at each hand-over, so an empty
 * list clears the previous one.
 */
#include "rewards/RewardSystem.h"

#include <string>

#include "engine/log/Log.h"

void RewardSystem::Awake() { ins = engine::Ref<RewardSystem>(this); }

void RewardSystem::HandleReceivedRewards(const RewardList& rewards) {
  lastReceived_ = rewards;
  engine::Log::Info("RewardSystem: received " + std::to_string(rewards.size()) + " rewards");
}
