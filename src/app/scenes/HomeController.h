#pragma once
// HomeController: drives the home screen ("Home"). On its first frame it
// applies the player's settings and runs HomeEntryCor:
//   1. raises the loading overlay;
//   2. on the first home visit of this launch: counts the launch
//      ("number_time_play_game" + 1); on the very first launch (count 1)
//      with GameConstants::IGTSGIFT 1 the destination is the game scene of
//      the play state's mode, and a GameConstants::TUTOSID found in the
//      current song list is selected in free play as the tutorial song
//      (PlayerDataPrefs::isFirstLaunchGame); then asks for the app-open ad,
//      makes sure the character selection exists and preloads the intro
//      video when the scene has one. Other visits go to "ModeSelect2" and do
//      not wait for an ad;
//   3. preloads the destination with activation held (the screen keeps its
//      orientation) and waits until the load holds at 0.9;
//   4. waits for the app-open ad in one-second steps of game time, at most
//      GameConstants::TIMEWLAOA of them, until it has loaded;
//   5. ends the overlay, sends "Application:Version:" + GAME_VERSION on the
//      first run of each installed build version, and plays the intro video
//      when one is available, once it is preloaded or play was pressed.
// EnterGame (the play button) releases the preloaded destination and plays
// "clickText"; pressed again it releases it again, so there is still one
// scene change. Without a preload it falls back to LoadScene("ModeSelect2").
//
// An app-open ad that loads while the overlay is still up ends the wait at
// its next check and is offered for showing (AppOpen_ShowAdIfAvailable
// (false)); one that loads later is not shown from here. The load callback
// holds a Ref and does nothing once this controller is gone.
//
// A preload the engine rejects (a scene name it does not know, or a later
// load that replaced it) ends the wait at once with an error line; play then
// takes the LoadScene fallback, so the screen never stays covered.
#include <string>
#include <string_view>

#include "app/SceneController.h"
#include "engine/routine/Routine.h"

class HomeController : public SceneController {
  ENGINE_COMPONENT(HomeController)

 public:
  static constexpr std::string_view kClickSound = "clickText";
  static constexpr std::string_view kVersionEventPrefix = "Application:Version:";

  bool isLoadingDone = false;  // HomeEntryCor has ended the overlay
  bool isAdWaitOver = false;   // stop waiting for the app-open ad
  bool isEnterPressed = false;

  void Start() override;
  void EnterGame();

  // The scene play leads to, once HomeEntryCor has chosen it.
  const std::string& destination() const { return destination_; }

 private:
  void OnAppOpenAdLoaded();
  engine::Routine HomeEntryCor();
  // The first-visit steps; returns the destination.
  std::string OnFirstHomeVisit();
  void SelectTutorialSong();
  bool IsDestinationReady() const;
  bool CanPlayIntro() const;
  void SendVersionEventOnce();

  std::string destination_;
};
