#pragma once
// RewardedAdSlot: one preloaded full-screen ad unit that can pay a reward.
// The provider keeps the listener given at Load for the unit, but what a show
// should do is only known when it is asked for; the listener therefore
// reaches the show in progress through state shared with this slot (and
// outlives the slot, so a late callback finds the show it belongs to).
//
// A show ends with exactly one of its outcome's callbacks (each may be
// empty), followed by `after`: `onSuccess` when the ad closes after its
// reward was earned (the player is back in the game by then), `onSkip` when
// it closes without one, `onFail` when it could not be shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdsProvider.h"

class RewardedAdSlot {
 public:
  struct Outcome {
    std::function<void()> onSuccess;
    std::function<void()> onFail;
    std::function<void()> onSkip;
    std::function<void()> after;
  };

  RewardedAdSlot(engine::AdKind kind, std::string unitId);

  // Starts a load unless one is under way, an ad is ready or one is showing.
  void Load();
  bool IsReady() const;
  // Shows the loaded ad; the caller has checked IsReady.
  void Show(Outcome outcome);

 private:
  struct State {
    std::unique_ptr<Outcome> current;
    bool rewarded = false;
    bool loading = false;
  };
  static void Resolve(const std::shared_ptr<State>& state, std::function<void()> Outcome::*which);

  engine::AdKind kind_;
  std::string unitId_;
  std::shared_ptr<State> state_;
};
