#pragma once
// RewardSystem: the one component that applies rewards. So far it keeps
// the rewards it was last handed and logs how many; applying them and the
// reward popup come with the rewards work.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/IReward.h"

class RewardSystem : public engine::Component {
  ENGINE_COMPONENT(RewardSystem)

 public:
  static inline engine::Ref<RewardSystem> ins;

  void Awake() override;
  void HandleReceivedRewards(const RewardList& rewards);

  const RewardList& lastReceivedRewards() const { return lastReceived_; }

 private:
  RewardList lastReceived_;
};
