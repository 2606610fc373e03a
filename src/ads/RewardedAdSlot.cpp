/*
 * Loads one ad unit and routes the provider's listener calls to the show in progress. Load
 * registers a listener that captures the shared State, Show stores the outcome there, and closed
 * or failedToShow passes it to Resolve, which uses it up.
 */
#include "ads/RewardedAdSlot.h"

#include <utility>

#include "engine/services/Ads.h"

RewardedAdSlot::RewardedAdSlot(engine::AdKind kind, std::string unitId)
    : kind_(kind), unitId_(std::move(unitId)), state_(std::make_shared<State>()) {}

void RewardedAdSlot::Load() {
  if (state_->loading || state_->current || IsReady()) return;
  state_->loading = true;
  auto state = state_;
  engine::AdListener listener;
  listener.loaded = [state] { state->loading = false; };
  listener.failedToLoad = [state](const std::string&) { state->loading = false; };
  listener.rewardEarned = [state](const engine::AdReward&) { state->rewarded = true; };
  listener.failedToShow = [state](const std::string&) { Resolve(state, &Outcome::onFail); };
  listener.closed = [state] { Resolve(state, state->rewarded ? &Outcome::onSuccess : &Outcome::onSkip); };
  engine::Ads::Get().Load(engine::AdUnit{kind_, unitId_}, std::move(listener));
}

bool RewardedAdSlot::IsReady() const { return engine::Ads::Get().IsReady(kind_, unitId_); }

void RewardedAdSlot::Show(Outcome outcome) {
  state_->current = std::make_unique<Outcome>(std::move(outcome));
  // Cleared for each show; a reward kept from the previous one would make a skipped ad end in
  // onSuccess.
  state_->rewarded = false;
  engine::Ads::Get().Show(kind_, unitId_);
}

void RewardedAdSlot::Resolve(const std::shared_ptr<State>& state, std::function<void()> Outcome::*which) {
  // With no show in progress there is nothing to end: failedToShow followed by closed, with no
  // Show between them, runs onFail and after just once.
  if (!state->current) return;
  // Taken out first: a callback may start the next show on this slot.
  std::unique_ptr<Outcome> outcome = std::move(state->current);
  if (const auto& callback = (*outcome).*which) callback();
  if (outcome->after) outcome->after();
}
