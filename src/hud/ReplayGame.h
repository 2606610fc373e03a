#pragma once
// ReplayGame: a revive panel of the game HUD ("ReplayScreen" with buttons,
// "ReplayAutoScreen" with a countdown). Each time its object becomes active:
//   - with `txtCountDown` set, a 3 s countdown starts on real time (the
//     revive offer waits on the player, not on the frozen game); its end
//     runs ShowAdsRewardToRevival, then hides the panel;
//   - with both buttons set, exactly one shows: `btnFreeRevival` when the
//     revive is free (IsFreeRevival), else `btnRevival`.
// The choices: FreeRevival (the panel hides; half health for an early
// failure, else full; the music channel stops), Skip (the panel hides, its
// countdown stops, the song ends as lost), ShowAdsRewardToRevival (a
// rewarded interstitial: success is the HUD's OnRevivalRewarded, which
// closes both panels and revives at full health; fail or an early close
// ends the song as lost; the loading overlay fades out over 0.5 s in every
// case).
//
// One offer is one set of choices: every choice goes through the HUD's
// offer gate (GameUI::BeginReviveChoice), which stops both panels'
// countdowns and refuses a choice once the offer is resolved or while a
// chosen ad is on screen. Without a GameUI above the panel there is no gate
// and every choice runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameUI;
class TimeCountDown;

class ReplayGame : public engine::Component {
  ENGINE_COMPONENT(ReplayGame)

 public:
  static constexpr int kCountDownSeconds = 3;
  static constexpr float kLoadingFadeSeconds = 0.5f;

  engine::Ref<TimeCountDown> txtCountDown;
  engine::Ref<engine::GameObject> btnRevival;
  engine::Ref<engine::GameObject> btnFreeRevival;

  // The free-revive rule as the panel applies it: not in the food mode, and
  // either the new-player rule (flag clear, play count at most "TIMEPGFR")
  // or a failure within "TIMEPSFR" seconds of play.
  static bool IsFreeRevival();
  // Whether the play time is within "TIMEPSFR" seconds (an early failure).
  static bool IsEarlyFailure();

  // The steps the revive paths share: the loading overlay fades out, the
  // background-music channel stops.
  static void EndLoading();
  static void StopMusicChannel();

  void ShowAdsRewardToRevival();
  void FreeRevival();
  void Skip();
  void StopCountDown();

  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnCountDownEnd();
  // The HUD's offer gate; true when the choice may go on.
  bool BeginChoice(bool showsAd);
  // The chosen ad ended the offer without a revive.
  void EndChoice();
  GameUI* Hud() const;
};
