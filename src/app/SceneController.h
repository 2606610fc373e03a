#pragma once
// SceneController: the base of the component that drives a scene (screens,
// result scenes and every game controller), the table of scene names, and
// the one place where the game changes scenes.
//
// The names are the engine's scene names letter for letter ("Shotting" and
// "DownToUp" included); every part of the game names a scene only through
// these constants. `ins` is the controller created last; as a Ref it reads
// empty once that controller's scene is gone.
//
// LoadScene(scene) runs LoadSceneCor on this controller: it starts the
// engine's asynchronous load with activation held and turns the screen
// (landscape-left for "GameLandscape", portrait for every other name), plays
// "confirmMenu", fires `listTrigger` in order, waits
// `delayTimeBeforeLoading`, raises the loading overlay, waits
// `delayLoadingTime` (both game time) and then calls AllowActiveScene, the
// ad gate: activation at once while the stored play count is below
// GameConstants::TPGSCSA, otherwise after AdsManager's interstitial flow
// (at once when it shows no ad, after the close when it does). While
// `isChangingScene` is set further LoadScene calls and enter-game routines
// of this controller do nothing. The overlay stays up across the change;
// the next scene's controller ends it.
//
// Sub-screen memory: the key is the active scene's name followed by
// "subScene". Start restores it (OpenSubScreen("")).
//
// Creation (Awake): this controller becomes `ins`; when the play state
// exists and LevelController::CanUpdateNeedSongInScene(active scene) holds,
// the song list is rebuilt and `needUpdateListSong` cleared.
//
// The enter-game routines prepare the play state for a song, make sure its
// assets are on the device and load the game scene of the mode: EnterGameCor
// with the direct load (ChangeScene, no ad gate), EnterNextLevelCor with a
// held load through the ad gate. A song whose assets are still missing after
// the download ends the overlay, sends "DownloadSongFail:" + id, and either
// shows the shared popup (kDownloadFailMessage, or kSongDamagedMessage for a
// song whose fetched bundle held no map; "OK" goes home, "Contact Us"
// opens GameConstants::CSDISU) or goes home at once (EnterNextLevelCor also
// shows the toast kLoadAssetFailToast); `isChangingScene` is cleared, so a
// second attempt is possible.
//
// Decisions:
// - A scene name the engine does not know (the load completes as failed):
//   LoadSceneCor, EnterNextLevelCor and ChangeScene log an error, end the
//   overlay when it is up, clear `isChangingScene` and do nothing more (no
//   orientation change, no sound, no triggers, no overlay raise, no ad
//   gate), so the screen stays usable. To tell, the load is started before
//   the screen turns (nothing is drawn between the two).
// - AllowActiveScene without an AdsManager allows activation at once and
//   logs one warning.
// - LoadSceneCor and EnterNextLevelCor call this class's gate by its
//   qualified name: a result scene overrides AllowActiveScene for its own
//   held replay load, which must never stand in for these routines' load.
// - Callbacks handed to other objects (the ads flow, popup buttons) hold a
//   Ref to this controller and do nothing once it reads empty.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneLoadOperation;
}
class DoTrigger;
class Song;

class SceneController : public engine::Component {
  ENGINE_COMPONENT(SceneController)

 public:
  static constexpr std::string_view SCENE_HOME = "Home";
  static constexpr std::string_view SCENE_MODE_SELECT = "ModeSelect2";
  static constexpr std::string_view SCENE_LEVEL_SELECT = "LevelSelect2";
  static constexpr std::string_view SCENE_LEVEL_SELECT_LANDSCAPE = "LevelSelectLandscape";
  static constexpr std::string_view SCENE_LEVEL_SELECT_TWO_JIVER = "LevelSelectTwoJiver";
  static constexpr std::string_view SCENE_GAME = "Game";
  static constexpr std::string_view SCENE_GAME_LANDSCAPE = "GameLandscape";
  static constexpr std::string_view SCENE_GAME_NOTE_UP = "GameDownToUp";
  static constexpr std::string_view SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
  static constexpr std::string_view SCENE_GAME_TWO_JIVER = "GameTwoJiver";
  static constexpr std::string_view SCENE_GAME_CHALLENGE = "GameChallenge";
  static constexpr std::string_view SCENE_GAME_SKIPSTONE = "SkipstoneGame";
  static constexpr std::string_view SCENE_LEVEL_SELECT_SKIPSTONE = "LevelSelectSkipstone";
  static constexpr std::string_view SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
  static constexpr std::string_view SCENE_GAME_SHOTTING_GAME = "ShottingGame";
  static constexpr std::string_view SCENE_CHALLENGE = "Challenge";
  static constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST = "CharacterSelect";
  static constexpr std::string_view SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
  static constexpr std::string_view SCENE_GAME_RESULT = "GameResult";
  static constexpr std::string_view SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
  static constexpr std::string_view SCENE_LEADERBOARD = "Leaderboard";
  static constexpr std::string_view SCENE_TWO_JIVER_GAME_RESULT = "TwoJiverGameResult";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_SKIPSTONE = "GameChallengeSkipstone";
  static constexpr std::string_view SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
  static constexpr std::string_view SCENE_FOOD_GAME_RESULT = "GameResultFood";
  static constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
  static constexpr std::string_view SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";

  // The 28 names above, in table order.
  static const std::vector<std::string_view>& SceneNames();

  static constexpr std::string_view kSubScreenKeySuffix = "subScene";
  static constexpr std::string_view kConfirmSound = "confirmMenu";
  static constexpr std::string_view kDownloadFailMessage =
      "Download song fail, Please turn internet connection.\n\nIf bug still occur, contact us via discord to report "
      "bug";
  // In place of kDownloadFailMessage, without the no-network picture, when
  // the song's bundle arrived but held no map (AssetDeliveryDownload::IsDamaged).
  static constexpr std::string_view kSongDamagedMessage = "Song data is damaged, please try again later.";
  static constexpr std::string_view kDownloadFailOk = "OK";
  static constexpr std::string_view kDownloadFailContact = "Contact Us";
  static constexpr std::string_view kLoadAssetFailToast = "Load asset fail, please try again!";
  static constexpr std::string_view kDownloadFailEventPrefix = "DownloadSongFail:";
  static constexpr std::string_view kNoAdsManagerWarning =
      "SceneController: no AdsManager; the scene activates without the ad gate";

  // The shared download-failure popup for `song`, for a screen that stays
  // where it is ("OK" hides it, then runs `onOk` when given; "Contact Us"
  // opens GameConstants::CSDISU). False, showing nothing, without a common
  // popup.
  static bool ShowDownloadFail(const std::shared_ptr<Song>& song, std::function<void()> onOk = {});

  static inline engine::Ref<SceneController> ins;

  std::vector<engine::Ref<DoTrigger>> listTrigger;  // fired in order when a scene change begins
  float delayTimeBeforeLoading = 0;  // seconds after the triggers, before the overlay
  float delayLoadingTime = 1;        // seconds with the overlay up before activation
  bool isChangingScene = false;
  std::string subScreen;  // the sub-screen last opened or restored here

  // --- virtual operations, in slot order --------------------------------------
  // The creation hook.
  void Awake() override;
  // An empty name restores the stored sub-screen of the active scene (empty
  // when none); another name is stored. Either way `subScreen` becomes it.
  // Subclasses show the sub-screen and call this.
  virtual void OpenSubScreen(const std::string& name);
  // The first-frame hook: OpenSubScreen("").
  void Start() override;
  // The ad gate on the pending load (see above).
  virtual void AllowActiveScene();
  // Loads the active scene again by its name with the engine's direct load
  // (at the end of the frame). Game controllers replace it.
  virtual void ReloadScene();

  // --- scene changes ------------------------------------------------------------
  // Starts LoadSceneCor on this controller; returns at once.
  void LoadScene(std::string scene);
  // The engine's direct load of `scene` and its orientation: no overlay, no
  // ad gate. The screen turns only when the load goes ahead.
  void ChangeScene(std::string scene);
  // Landscape-left for SCENE_GAME_LANDSCAPE, portrait for every other name.
  static void SetScreenOrientation(std::string_view scene);

  // Stores "" under the active scene's key; `subScreen` stays.
  void OnCloseSubScreen();
  // The active scene's name followed by "subScene".
  static std::string SubScreenKey();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The pending load whose activation is held back; at most one.
  std::shared_ptr<engine::SceneLoadOperation> sceneLoadOperation;

  // Routines for the caller to start on this controller.
  engine::Routine EnterGameCor(std::shared_ptr<Song> song, GameMode mod, Difficulty mode, bool isTryWeek,
                               bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb);
  engine::Routine EnterNextLevelCor(std::shared_ptr<Song> song, GameMode mod, Difficulty mode, bool isTryWeek);

  // The two answers of the interstitial flow.
  void OnAdsShow(bool isShow);
  void OnAdsClosed();
  // Lets the pending load activate (nothing without one).
  void AllowSceneActivation();
  // The shared download-failure popup for `song` ("OK" goes home, "Contact
  // Us" opens GameConstants::CSDISU); false, showing nothing, without a
  // common popup.
  bool ShowDownloadFailPopup(const std::shared_ptr<Song>& song);

 private:
  engine::Routine LoadSceneCor(std::string scene);
  // Starts the held load of `scene` into sceneLoadOperation and turns the
  // screen, then ends once the load is done. A load that failed at once (an
  // unknown name) leaves the screen as it is and ends.
  engine::Routine LoadSceneAsyncCor(std::string scene);
  bool SceneLoadFailed() const;
  // Steps shared by both enter-game routines up to the download; `loaded`
  // tells the caller whether the song's assets are there. `showToast`
  // picks the failure path of EnterNextLevelCor.
  engine::Routine PrepareEnterGameCor(std::shared_ptr<Song> song, Difficulty mode, bool showToast,
                                      std::shared_ptr<bool> loaded);
  void OnDownloadSongFail(const std::shared_ptr<Song>& song, bool showToast);
  // The failure of a load the engine does not know.
  void OnSceneLoadFailed(const std::string& scene);
  void PlayConfirmSound();
};
