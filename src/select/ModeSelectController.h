#pragma once
// ModeSelectController: drives the mode-select scene ("ModeSelect2"). One
// button per game mode stores the mode (and the selector's difficulty) in
// the play state and opens that mode's song-list scene; the two story
// buttons open a story sub-screen on this scene (the week selector, with its
// start and try-week buttons); the food button starts a random song at once.
// Every press but Home is sent as a navigation event
// ("INavigationMenu:click:" + item).
//
// `isSelecting` is the busy test of the guarded buttons: set by the first
// press that starts leaving the screen, so a second press does nothing.
// `isChangingScene` (SceneController) keeps a second story, try or food
// start from running while one is under way.
//
// Decisions:
// - A story, try or food start that cannot go ahead leaves the player here:
//   an empty week, an empty current song list, a game scene the engine does
//   not know. Each ends the loading overlay, clears `isSelecting` and
//   `isChangingScene` and logs an error naming the cause, so the screen
//   stays usable. A download failure is reported by the scene flow (its
//   popup or the way home).
// - The achievement panel hides whenever a sub-screen is open (one was
//   opened, or a remembered one restored) and stays as it is otherwise, so
//   the mode buttons' screen keeps it. Its button (`gAchievementButton`)
//   lies where the week map shows: it hides with a story sub-screen and
//   comes back when the sub-screen closes.
// - The story sub-screen's Back (`OnClickCloseSubScreen`) forgets the
//   remembered sub-screen and shows the mode buttons again; the play
//   state's mode stays as the sub-screen set it (every mode button sets its
//   own). Leaving the screen any other way keeps the sub-screen remembered,
//   so a story game's way back reopens it.
// - Without a play state the handlers store nothing but still load their
//   scene; without an AdsManager a try week takes the no-ads path.
// - Callbacks handed to the ads flow and the network check hold a Ref to
//   this controller and do nothing once it reads empty.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "achievements/IAchievementWayIn.h"
#include "ads/AdMessages.h"
#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AchievementCenterController;
class SelectMode;
class Song;
class WeekSelect;

class ModeSelectController : public SceneController, public IAchievementWayIn {
  ENGINE_COMPONENT(ModeSelectController)

 public:
  static constexpr std::string_view SUBSCENE_STORY_MODE = "StoryMode";
  static constexpr std::string_view SUBSCENE_STORY_MODE_NOTE_UP = "StoryModeNoteUp";

  static constexpr std::string_view kNetworkFailToast = "Network is not available, please try again later!";
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kSkipAdsToast = "You skip ads! Finish ads to unlock character!";
  static constexpr std::string_view kTryWeekEvent = "WeekSelect:TryWeek:";
  static constexpr std::string_view kNoteUpTryWeekEvent = "WeekSelect:NoteUpTryWeek:";

  engine::Ref<SelectMode> selectMode;
  engine::Ref<WeekSelect> weekSelect;
  engine::Ref<engine::GameObject> gCharacterButton;
  engine::Ref<engine::GameObject> gAchievementButton;
  engine::Ref<AchievementCenterController> achievement;
  bool isSelecting = false;

  // The scene-controller step, then the play state leaves any week event.
  void Awake() override;
  // Reopens the remembered sub-screen, ends the loading overlay, adds the
  // force-update component, selects StoryMode when no sub-screen is open
  // and shows the character button by "ISSHCHSELEC".
  void Start() override;
  // The scene-controller step; a story sub-screen also plays "confirmMenu",
  // selects its mode and shows the week selector.
  void OpenSubScreen(const std::string& name) override;
  void RemapReferences(const engine::CloneMap& map) override;

  // An achievement row's way in: OnClickFreePlay, or the story sub-screen.
  void OpenFreePlay() override { OnClickFreePlay(); }
  void OpenStoryWeeks() override { OpenSubScreen(std::string(SUBSCENE_STORY_MODE)); }

  // --- button handlers ------------------------------------------------------------
  void OnClickFreePlay();
  void OnClickFreePlayShottingGame();
  void OnClickFreePlaySkipstone();
  void OnClickFreePlayTwoJiver();
  void OnClickFreePlayLandscape();
  void OnClickCharacterTestMode();
  void OnClickCharacterTestV2Mode();
  void OnClickFoodMode();
  void OnChallengeMenuClicked();
  void OnClickStoryMode();
  void OnClickStoryModeNoteUp();
  // The story sub-screen's Back: OnCloseSubScreen, the week selector hidden,
  // the achievement button shown.
  void OnClickCloseSubScreen();
  void OnClickStartStoryMode();
  void OnClickTryWeekWithAds();
  void OnClickEvent(const std::string& sceneName);
  void OnClickHome();

 private:
  // The busy test: false when a press is already leaving, else sets it.
  bool TryBeginSelecting();
  void StoreDifficulty();
  Difficulty ChosenDifficulty() const;
  // A guarded mode button: busy test, difficulty, mode, scene, event.
  void SelectModeAndLoad(GameMode mode, std::string_view scene, std::string_view item);

  void CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
  void StartStoryMode(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
  void ShowTryWeekAd();
  void OnTryWeekRewarded();
  void OnTryWeekNotRewarded(std::string_view toast);
  // The scene flow's EnterGameCor; a run that ends without a scene change
  // under way gives the screen back.
  engine::Routine StartGameCor(std::shared_ptr<Song> song, GameMode mode, Difficulty difficulty, bool isTryWeek,
                               bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
  // A start that cannot go ahead: overlay ended, guards cleared, `cause` logged.
  void StayOnScreen(const std::string& cause);
  void EndLoadingOverlay();
  static void SendNavigation(std::string_view item);
};
