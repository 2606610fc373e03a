/*
 * Moves the game between scenes along two routes. The held route (LoadSceneCor, EnterNextLevelCor)
 * starts its load through LoadSceneAsyncCor, which parks it in sceneLoadOperation, and
 * AllowActiveScene later releases it, directly or from an ad callback. The direct route
 * (ChangeScene, ReloadScene, the trip home after a failed download) does not touch
 * sceneLoadOperation. isChangingScene is the shared lock: the routines set it on entry and only
 * the failure paths clear it, so it stays set once a change succeeds. The sub-screen methods stand
 * apart and keep one name per scene in the preference store.
 */
#include "app/SceneController.h"

#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneAdGate.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/store/PreferenceStore.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"
#include "ui/DoTrigger.h"
#include "ui/ToastManager.h"

const std::vector<std::string_view>& SceneController::SceneNames() {
  // Built once, on the first call. The views point at the header's constants, so they stay valid
  // for the whole run. A new scene constant must be added here by hand, and the count in the
  // header with it.
  static const std::vector<std::string_view> names{
      SCENE_HOME,
      SCENE_MODE_SELECT,
      SCENE_LEVEL_SELECT,
      SCENE_LEVEL_SELECT_LANDSCAPE,
      SCENE_LEVEL_SELECT_TWO_JIVER,
      SCENE_GAME,
      SCENE_GAME_LANDSCAPE,
      SCENE_GAME_NOTE_UP,
      SCENE_GAME_NOTE_UP_LANDSCAPE,
      SCENE_GAME_TWO_JIVER,
      SCENE_GAME_CHALLENGE,
      SCENE_GAME_SKIPSTONE,
      SCENE_LEVEL_SELECT_SKIPSTONE,
      SCENE_LEVEL_SELECT_SHOTTING_GAME,
      SCENE_GAME_SHOTTING_GAME,
      SCENE_CHALLENGE,
      SCENE_LEVEL_SELECT_CHARACTER_TEST,
      SCENE_GAME_CHARACTER_TEST,
      SCENE_GAME_RESULT,
      SCENE_CHALLENGE_GAME_RESULT,
      SCENE_LEADERBOARD,
      SCENE_TWO_JIVER_GAME_RESULT,
      SCENE_GAME_CHALLENGE_NOTE_UP,
      SCENE_GAME_CHALLENGE_SKIPSTONE,
      SCENE_GAME_CHALLENGE_SHOOTING_GAME,
      SCENE_FOOD_GAME_RESULT,
      SCENE_LEVEL_SELECT_CHARACTER_TEST_V2,
      SCENE_GAME_CHARACTER_TEST_V2,
  };
  return names;
}

// --- lifecycle and sub-screens ---------------------------------------------------

void SceneController::Awake() {
  ins = engine::Ref<SceneController>(this);
  LevelController* level = LevelController::ins.get();
  if (level && level->CanUpdateNeedSongInScene(engine::SceneManager::activeSceneName())) {
    level->UpdateListSong();
    level->needUpdateListSong = false;
  }
}

void SceneController::Start() { OpenSubScreen(""); }

std::string SceneController::SubScreenKey() {
  // On "LevelSelect2" the key is "LevelSelect2subScene", so each scene remembers its own
  // sub-screen.
  return engine::SceneManager::activeSceneName() + std::string(kSubScreenKeySuffix);
}

void SceneController::OpenSubScreen(const std::string& name) {
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  const std::string key = SubScreenKey();
  // An empty name is a request to read, so this method cannot store one. That is why
  // OnCloseSubScreen writes "" to the store itself.
  if (name.empty()) {
    subScreen = store.GetString(key, "");
  } else {
    store.SetString(key, name);
    subScreen = name;
  }
}

void SceneController::OnCloseSubScreen() { engine::PreferenceStore::Default().SetString(SubScreenKey(), ""); }

void SceneController::RemapReferences(const engine::CloneMap& map) {
  for (auto& trigger : listTrigger) map.Remap(trigger);
}

// --- scene changes ---------------------------------------------------------------

void SceneController::SetScreenOrientation(std::string_view scene) {
  engine::Screen::set_orientation(scene == SCENE_GAME_LANDSCAPE ? engine::ScreenOrientation::LandscapeLeft
                                                                : engine::ScreenOrientation::Portrait);
}

void SceneController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }

void SceneController::LoadScene(std::string scene) { StartCoroutine(LoadSceneCor(std::move(scene))); }

void SceneController::ChangeScene(std::string scene) {
  // The operation stays local: AllowSceneActivation and SceneLoadFailed look at sceneLoadOperation
  // and know nothing of this load.
  auto operation = engine::SceneManager::LoadSceneAsync(scene);
  if (operation->failed()) {
    OnSceneLoadFailed(scene);
    return;
  }
  // Turned only for a load that goes ahead, so a failed one leaves the
  // current screen as it was; nothing is drawn between the two steps.
  SetScreenOrientation(scene);
}

// A missing operation counts as failed, so the answer means something only after LoadSceneAsyncCor
// has stored its load.
bool SceneController::SceneLoadFailed() const { return !sceneLoadOperation || sceneLoadOperation->failed(); }

void SceneController::OnSceneLoadFailed(const std::string& scene) {
  engine::Log::Error("SceneController: scene '" + scene + "' could not be loaded; staying on '" +
                     engine::SceneManager::activeSceneName() + "'");
  SceneLoading* overlay = SceneLoading::Instance();
  // EndLoading on an overlay that is already down would fire its onHide listeners again, hence the
  // isLoading check.
  if (overlay && overlay->isLoading()) overlay->EndLoading();
  isChangingScene = false;
}

void SceneController::PlayConfirmSound() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kConfirmSound), "", -1);
}

engine::Routine SceneController::LoadSceneAsyncCor(std::string scene) {
  auto operation = engine::SceneManager::LoadSceneAsync(scene);
  // Stored before the failure check, so that the caller's SceneLoadFailed sees a failed load and
  // not the one from an earlier attempt.
  sceneLoadOperation = operation;
  if (operation->failed()) co_return;
  // Activation must be held before the first co_await; otherwise the load could switch scenes
  // before the overlay and the ad gate have had their turn.
  operation->allowSceneActivation = false;
  SetScreenOrientation(scene);
  co_await operation;
}

engine::Routine SceneController::LoadSceneCor(std::string scene) {
  if (isChangingScene) co_return;
  isChangingScene = true;
  // The check that follows reads sceneLoadOperation, so this depends on StartCoroutine running the
  // routine up to its co_await before it returns.
  StartCoroutine(LoadSceneAsyncCor(scene));
  if (SceneLoadFailed()) {
    OnSceneLoadFailed(scene);
    co_return;
  }
  PlayConfirmSound();
  DoTrigger::Fire(listTrigger);
  co_await engine::WaitForSeconds(delayTimeBeforeLoading);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  // The load goes on during both waits. With the default delays of 0 and 1 the gate is reached
  // about one second after the triggers fire.
  co_await engine::WaitForSeconds(delayLoadingTime);
  SceneController::AllowActiveScene();
}

// --- the ad gate -----------------------------------------------------------------

void SceneController::AllowSceneActivation() {
  if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
}

void SceneController::AllowActiveScene() {
  // The comparison is strict: with a threshold of 3, stored counts 0, 1 and 2 skip the ad flow and
  // 3 is the first to enter it.
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::TPGSCSA) {
    AllowSceneActivation();
    return;
  }
  if (!SceneAdGate::pass) {
    engine::Log::Warning(std::string(kNoAdsManagerWarning));
    OnAdsClosed();
    return;
  }
  engine::Ref<SceneController> self(this);
  SceneAdGate::pass(
      false,
      [self](bool isShow) {
        if (SceneController* controller = self.get()) controller->OnAdsShow(isShow);
      },
      [self] {
        if (SceneController* controller = self.get()) controller->OnAdsClosed();
      },
      kNoAdsManagerWarning);
}

void SceneController::OnAdsShow(bool isShow) {
  // When an ad will show, the load stays held and OnAdsClosed is what releases it. Releasing it
  // here would let the scene change under the ad.
  if (!isShow) AllowSceneActivation();
}

void SceneController::OnAdsClosed() { AllowSceneActivation(); }

// --- entering a game -------------------------------------------------------------

engine::Routine SceneController::PrepareEnterGameCor(std::shared_ptr<Song> song, Difficulty mode, bool showToast,
                                                     std::shared_ptr<bool> loaded) {
  *loaded = false;
  // A routine hands no value back to its awaiter, so the result travels through the shared
  // `loaded` flag: false from the start, true only on the last line.
  DoTrigger::Fire(listTrigger);
  co_await engine::WaitForSeconds(delayTimeBeforeLoading);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  co_await engine::WaitForSeconds(delayLoadingTime);
  // Set ahead of the download, so the chosen difficulty stays in the play state even when the song
  // then fails to arrive.
  if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = mode;
  if (!song->isIncludeInBuild) {
    if (AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance())
      co_await delivery->CheckAndDownloadMap(song, true);
    // Looked up again because the manager may have gone while the routine was suspended. Without
    // one, a song outside the build counts as not loaded.
    AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    if (!delivery || !delivery->IsLoaded(*song)) {
      OnDownloadSongFail(song, showToast);
      co_return;
    }
  }
  *loaded = true;
}

engine::Routine SceneController::EnterGameCor(std::shared_ptr<Song> song, GameMode mod, Difficulty mode,
                                              bool isTryWeek, bool isChangeSceneAfterLoaded,
                                              std::function<void()> onLoadedSceneCb) {
  // A null song leaves before the lock is taken, so a later call can still go through.
  if (isChangingScene || !song) co_return;
  isChangingScene = true;
  auto loaded = std::make_shared<bool>(false);
  co_await PrepareEnterGameCor(song, mode, false, loaded);
  // OnDownloadSongFail has already lowered the overlay and dealt with the lock, so there is
  // nothing to undo here.
  if (!*loaded) co_return;
  PlayConfirmSound();
  if (LevelController* level = LevelController::ins.get()) level->StartGame(mod, song->id, isTryWeek);
  if (onLoadedSceneCb) onLoadedSceneCb();
  // The scene name is asked for only after StartGame and the callback have run. Without the scene
  // change the routine ends with isChangingScene still set.
  if (isChangeSceneAfterLoaded) ChangeScene(LevelController::GetSceneGameName());
}

engine::Routine SceneController::EnterNextLevelCor(std::shared_ptr<Song> song, GameMode mod, Difficulty mode,
                                                   bool isTryWeek) {
  if (isChangingScene || !song) co_return;
  isChangingScene = true;
  auto loaded = std::make_shared<bool>(false);
  co_await PrepareEnterGameCor(song, mode, true, loaded);
  if (!*loaded) co_return;
  // Read once, so the load and a possible failure report use the same name.
  const std::string scene = LevelController::GetSceneGameName();
  StartCoroutine(LoadSceneAsyncCor(scene));
  if (SceneLoadFailed()) {
    OnSceneLoadFailed(scene);
    co_return;
  }
  PlayConfirmSound();
  // Runs only after the load has been accepted, so an unknown scene name does not start preparing
  // a game.
  if (LevelController* level = LevelController::ins.get()) level->PrepareStartGame(mod, song->id, isTryWeek);
  SceneController::AllowActiveScene();
}

void SceneController::OnDownloadSongFail(const std::shared_ptr<Song>& song, bool showToast) {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kDownloadFailEventPrefix) + song->id);
  // While the popup is up isChangingScene stays set, and its OK button clears it and goes home.
  // The toast and the immediate trip home are only for when there is no popup to show.
  if (ShowDownloadFailPopup(song)) return;
  if (showToast) {
    ShowToast(kLoadAssetFailToast);
  }
  isChangingScene = false;
  engine::SceneManager::LoadScene(std::string(SCENE_HOME));
}

bool SceneController::ShowDownloadFailPopup(const std::shared_ptr<Song>& song) {
  engine::Ref<SceneController> self(this);
  return ShowDownloadFail(song, [self] {
    SceneController* controller = self.get();
    if (!controller) return;
    controller->isChangingScene = false;
    engine::SceneManager::LoadScene(std::string(SCENE_HOME));
  });
}

bool SceneController::ShowDownloadFail(const std::shared_ptr<Song>& song, std::function<void()> onOk) {
  CommonPopup* popup = CommonPopup::ins.get();
  if (!popup) return false;
  const AssetDeliveryDownload* delivery = engine::FindObjectOfType<AssetDeliveryDownload>();
  // Without a song or a delivery manager the damage cannot be known, and the general download
  // message is used.
  const bool damaged = song && delivery && delivery->IsDamaged(*song);
  engine::Ref<CommonPopup> popupRef(popup);
  popup->ShowWithIcon(
      "", std::string(damaged ? kSongDamagedMessage : kDownloadFailMessage),
      damaged ? CommonPopup::SpriteRef() : popup->iconNoWifi, std::string(kDownloadFailOk),
      [popupRef, onOk = std::move(onOk)] {
        // The popup is reached through a Ref because it may be gone by the time the button is
        // pressed. It is hidden before onOk runs, as onOk may start a scene change.
        if (CommonPopup* shown = popupRef.get()) shown->Hide();
        if (onOk) onOk();
      },
      std::string(kDownloadFailContact), [] { engine::LinkOpener::Open(GameConstants::CSDISU); }, false);
  return true;
}
