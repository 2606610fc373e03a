#pragma once
// RewardFullAutoShow: offers a rewarded interstitial without a tap. Each time
// its object is enabled it counts kCountdownSeconds down on `txtCountDown`
// and then asks the ads manager to show the rewarded interstitial, hiding
// itself. A reward raises `onAutoRun`; no ad ready at enable (which also
// starts a load), a failed or skipped ad, or the player's Skip raise
// `onSkip`. The ad's outcomes also end the loading overlay.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/TimeCountDown.h"

class RewardFullAutoShow : public engine::Component {
  ENGINE_COMPONENT(RewardFullAutoShow)

 public:
  static constexpr int kCountdownSeconds = 3;
  static constexpr float kLoadingFadeSeconds = 0.5f;

  engine::Event<> onAutoRun;
  engine::Event<> onSkip;
  engine::Ref<TimeCountDown> txtCountDown;

  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Hides the element, stops the countdown and raises onSkip.
  void Skip();
  void ShowAdsReward();

 private:
  void OnCountdownEnd();
};
