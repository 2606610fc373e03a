#pragma once
// SongGameEntry: the way out of a song list into the game, shared by every
// owner that has put the chosen song, mode and difficulty into the play
// state and raised the loading overlay (the song cells, the song-option
// popup). The routines run on the owner, so they stop with it; the scene
// change that they start ends them.
//
// EnterGameCor(loadGameScene):
//   1. waits 1 s of game time;
//   2. with fewer games played ("number_time_play_game") than
//      GameConstants::TPGSCSA, calls loadGameScene at once;
//   3. otherwise passes AdsManager::ThenAfterInterstitial(false, ...): no ad shown
//      -> loadGameScene at once; an ad shown -> loadGameScene when it closes.
//      Without an AdsManager the scene loads at once.
//   `loadGameScene` is the owner's own step (a cell may replace it); it is
//   called at most once.
//
// LoadSceneWithProgress(sceneName): turns the screen for the scene
// (SceneController::SetScreenOrientation), starts the engine's
// asynchronous load (activation not held) and, every frame until it is
// done, writes the progress times 100, cut to a whole number, followed by
// "%" into the loading overlay ("90%" at 0.9). A scene the engine does not
// know logs kUnknownSceneError + name, ends the overlay and leaves the
// screen as it was, so the player is not stuck behind the overlay.
//
// NoAdsAvailable(): the failure step handed to ShowRewardedAd by the owners'
// ad unlocks: logs kNoAdsLog, ends the loading overlay and shows the toast
// kNoAdsToast.
#include <functional>
#include <string>
#include <string_view>

#include "ads/AdMessages.h"
#include "engine/routine/Routine.h"

class SongGameEntry {
 public:
  SongGameEntry() = delete;

  static constexpr float kWaitSeconds = 1.0f;
  static constexpr std::string_view kNoAdsLog = AdMessages::kNoAdsLog;
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kUnknownSceneError = "SongGameEntry: can not load the game scene ";

  static engine::Routine EnterGameCor(std::function<void()> loadGameScene);
  static engine::Routine LoadSceneWithProgress(std::string sceneName);
  static void NoAdsAvailable();
  // The overlay text for a load progress: "90%" at 0.9.
  static std::string ProgressText(float progress);
};
