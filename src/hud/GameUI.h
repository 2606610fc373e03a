#pragma once
// GameUI: the HUD of a game scene. The gameplay core calls it at fixed
// points of a song; it reaches the running controller through GameStatic.
//
// - StartGameCount: the start countdown. Its root shows at once; steps 4,
//   3, 2, 1 and 0 follow every 0.5 s of game time, step s showing
//   `listCountDown` entry s - 1 alone (step 0 none) and playing "intro" +
//   (5 - s); after step 0 the root hides: 2.5 s in all. It runs beside the
//   core's own wait and gates nothing; a new count replaces a running one.
// - UpdateScoreInfo: the score line, "<singer> | <song> | Speed:x<speed>"
//   then a line break (" | " in landscape free play) and "Score:<score> |
//   Misses:<misses> | Accuracy:<accuracy>%"; in bot play "BOT PLAY", a line
//   break and the first part only. The score adds the running story total
//   (currentScore) and has group separators; the speed has at most one
//   decimal, halves away from zero; the accuracy is its shortest round-trip
//   text. Numbers are written in the invariant form.
// - Display settings (ApplyHudVisibility, when the HUD is created, by
//   ApplySetting and by EndAnimation): a play object with the song-length
//   bar shows by its own switch (which includes the HUD switch), one with
//   the health bar by the HUD switch too, any other always; the score line
//   by the HUD switch, never in the two-player battle.
// - StartAnimation / EndAnimation: around stage animations the skip button
//   shows, the play objects, the tap areas, the stage video (moved out of
//   view) and the shooting mode's gun go; EndAnimation brings them back by
//   the settings, lets hidden tap areas slide in (the first from local y
//   -10, the second from +10) over 0.5 s and hides the banner.
// - Screens: ShowResultScreen, ShowWeekClearScreen, ShowGameOverScreen (no
//   panel: the revive check at once). ShowReplayScreen opens the revive
//   panel; without one nothing could offer a revival, so the loss goes on
//   as declined (gameOver).
// - Revive offer: ShowReplayScreen picks the panel: the button panel
//   (gReplayScreen) for the new-player rule (flag PlayerDataPrefs::
//   replayScreenShown clear, play count at most "TIMEPGFR") and for a failure
//   within "TIMEPSFR" seconds, both of which then set the flag (after the
//   panel opened, so its set-up still sees the flag as it was); otherwise the
//   countdown panel (gReplayAutoScreen) when a rewarded interstitial is
//   ready and "REPLDLGTYPE" is 0, else the button panel. A missing panel
//   ends the song as declined (gameOver).
//   ShowAdsRewardToRevival (the button panel's ad): a rewarded ad whose
//   success is OnRevivalRewarded (both panels close, full health); its
//   failure shows the common popup kNoAdsTitle / kNoAdsMessage / "OK" and
//   the offer stays; an early close ends the song. The loading overlay fades
//   out over 0.5 s after each.
//   Each offer is answered once: BeginReviveChoice, which every choice on
//   either panel goes through, stops both countdowns and refuses a choice
//   after the offer was resolved or while a chosen ad is on screen;
//   EndReviveAd reports that ad's outcome.
// - OnBtnReplayClick / OnBtnHomeClick (the game-over screen's buttons): the
//   music stops, "gameOverEnd" plays, the panel's animator gets "Confirm",
//   and 1 s of game time later the song replays (its held load started
//   before the wait) or the game goes home. Once one of them is pressed,
//   further presses do nothing until the game-over screen shows again.
// - Pause (the HUD's "PauseButton" and the "PausePanel"'s resume and exit
//   buttons; the panel object is the argument, so the scene decides which
//   panel they drive): OnPauseButtonClick acts only while playing or in the
//   tutorial's pause (CanOpenPausePanel; a mode's HUD may add states where
//   its game rests), and not while the panel is already open: it opens the
//   panel, pauses the game (the tutorial's pause keeps its state), shows the
//   banner and sets the time scale to 0, so every game-time wait, animation
//   and tween of the scene stands still. OnPauseScreenPlayButtonClick sets
//   the time scale to 1, closes the panel, resumes the game through the
//   interstitial gate (at once with no ad, once after a shown ad closes;
//   the core's start countdown then brings back play) and hides the banner.
//   OnPauseScreenExitButtonClick sets the time scale to 1 and leaves for
//   the game's home target, with the custom song reset and the gameplay
//   modifiers cleared; the panel stays as the scene goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class GameController;

class GameUI : public engine::Component {
  ENGINE_COMPONENT(GameUI)

 public:
  static constexpr float kTapAreaMoveSeconds = 0.5f;
  static constexpr float kTapAreaEntryOffsetY = 10.0f;
  static constexpr float kCountDownInterval = 0.5f;
  static constexpr int kCountDownSteps = 4;
  static constexpr float kLeaveDelaySeconds = 1.0f;
  static constexpr const char* kCountDownSoundPrefix = "intro";
  static constexpr const char* kGameOverEndSound = "gameOverEnd";

  // Shows or hides the frame-rate counter's text (ApplySetting): the newest
  // counter fills it while it lives. Reset with every world.
  static inline std::function<void(bool show)> showFps;
  // Shows or hides the shooting mode's gun around stage animations and end
  // screens: the newest gun fills it while it lives. Reset with every world.
  static inline std::function<void(bool show)> showGun;

  engine::Ref<engine::GameObject> gStartGameCountDown;
  std::vector<engine::Ref<engine::GameObject>> listCountDown;
  engine::Ref<engine::GameObject> gReplayScreen;
  engine::Ref<engine::GameObject> gReplayAutoScreen;
  engine::Ref<engine::Text> textInfo;
  engine::Ref<engine::GameObject> gButtonSkip;
  engine::Ref<engine::GameObject> gButtonSkipTutorial;
  std::vector<engine::Ref<engine::GameObject>> listStartGame;
  engine::Ref<engine::GameObject> gGameResult;
  engine::Ref<engine::GameObject> gGameOver;
  engine::Ref<engine::GameObject> gWeekClear;
  engine::Ref<engine::GameObject> buttonPause;

  // --- revive offer ---
  static constexpr const char* kNoAdsTitle = "ERROR";
  static constexpr const char* kNoAdsMessage = "No ads found. Please check your network connection and try again!";
  static constexpr const char* kNoAdsButton = "OK";

  void Awake() override;
  void Start() override;

  // Virtual operations, in slot order.
  virtual void UpdateScoreInfo();

  void StartGameCount();
  void StartAnimation();
  void EndAnimation();
  void HideSkipButton();
  void ShowResultScreen();
  void ShowWeekClearScreen();
  void ShowGameOverScreen(engine::Animator* customAnimator);
  void ShowReplayScreen();
  void ShowAdsRewardToRevival();
  void OnRevivalRewarded();
  // The offer gate of the revive panels: false when the offer is resolved or
  // a chosen ad is on screen; otherwise the countdowns stop, and a choice
  // that shows an ad holds the offer until EndReviveAd, any other resolves it.
  bool BeginReviveChoice(bool showsAd);
  void EndReviveAd(bool resolved);
  void OnBtnReplayClick();
  void OnBtnHomeClick();
  void ApplySetting();

  // Pause (GameUIPause.cpp).
  void OnPauseButtonClick(engine::GameObject* pausePanel);
  void OnPauseScreenPlayButtonClick(engine::GameObject* pausePanel);
  void OnPauseScreenExitButtonClick();
  // True from the pause button's opening of a panel until its resume. The
  // app coming back from the background leaves such a pause to the panel.
  bool IsPausePanelOpen() const { return openPausePanel_ && openPausePanel_->activeSelf(); }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The score line's number forms, written in the invariant form: a
  // number's shortest round-trip text, and "0.#" (at most one decimal,
  // halves away from zero, no trailing ".0"; a value beyond 1e16, or one
  // that is not finite, in its shortest text).
  static void AppendNumber(std::string& line, int value);
  static void AppendNumber(std::string& line, float value);
  static void AppendOneDecimal(std::string& line, float value);
  // "Score:<run total + the song's score> | Misses:<n> | Accuracy:<a>%"
  // appended to scoreLine_.
  void AppendScoreAndCounts(const GameController& game);
  // Whether the pause button may open its panel now: while playing or in
  // the tutorial's pause.
  virtual bool CanOpenPausePanel(const GameController& game) const;
  // The score line, rebuilt in place: a refresh allocates nothing once it
  // has grown to its size.
  std::string scoreLine_;

 private:
  void ApplyHudVisibility();
  void ShowCountDownStep(int step);
  engine::Routine GameCountRoutine();
  // The steps both game-over buttons share before their wait.
  bool BeginLeave();
  engine::Routine ReplayWithDelay();
  engine::Routine HomeCor();
  void HidePlayObjects(const engine::GameObject* keep);
  void ShowTapAreas(bool shown);

  engine::Ref<engine::GameObject> openPausePanel_;
  void StopReviveCountDowns();

  engine::RoutineHandle countDown_;
  bool reviveOfferResolved_ = false;
  bool reviveAdShowing_ = false;
  bool isLeaving_ = false;
};
