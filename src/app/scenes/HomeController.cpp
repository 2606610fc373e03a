/*
 * Runs the home screen through one coroutine, HomeEntryCor, while the play button and the ad
 * callback may come in between its steps. They meet in shared state: the held sceneLoadOperation,
 * which play releases, and the flags isAdWaitOver, isLoadingDone and isEnterPressed. The waits
 * test these flags again and again, so a callback only has to set one to move the coroutine on.
 */
#include "app/scenes/HomeController.h"

#include "ads/AppOpenAdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "media/AudioManager2.h"
#include "media/GameIntroController.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"

namespace {

constexpr float kHeldProgress = 0.9f;  // where a load with activation held stops

}  // namespace

void HomeController::Start() {
  SceneController::Start();
  SettingController::ApplySetting();
  StartCoroutine(HomeEntryCor());
}

void HomeController::EnterGame() {
  // Set before either branch, because CanPlayIntro also reads it to stop waiting for the intro's
  // preload.
  isEnterPressed = true;
  // Empty until the preload has begun, and again after a failed one was dropped. This path goes to
  // mode select even if destination_ names a game scene.
  if (!sceneLoadOperation) {
    LoadScene(std::string(SCENE_MODE_SELECT));
    return;
  }
  sceneLoadOperation->allowSceneActivation = true;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kClickSound), "", -1);
}

engine::Routine HomeController::HomeEntryCor() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();

  if (PlayerDataPrefs::isFirstHomeVisit) {
    destination_ = OnFirstHomeVisit();
  } else {
    destination_ = std::string(SCENE_MODE_SELECT);
    isAdWaitOver = true;
  }

  sceneLoadOperation = engine::SceneManager::LoadSceneAsync(destination_);
  // No co_await stands between the load call and this line, so the hold is in place before the
  // coroutine gives up control.
  sceneLoadOperation->allowSceneActivation = false;
  co_await engine::WaitUntil([this] { return IsDestinationReady(); });
  if (sceneLoadOperation->failed()) {
    engine::Log::Error("HomeController: could not preload '" + destination_ + "'; play loads '" +
                       std::string(SCENE_MODE_SELECT) + "' instead");
    // A failed operation kept here would make EnterGame release a load that can no longer change
    // the scene.
    sceneLoadOperation.reset();
  }

  // The flag is tested only between steps: with a limit of 5, an ad that loads after 2.3 seconds
  // ends the wait at 3. A limit of 0 skips the wait.
  for (int waited = 0; waited < GameConstants::TIMEWLAOA && !isAdWaitOver; ++waited)
    co_await engine::WaitForSeconds(1);

  isLoadingDone = true;
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  SendVersionEventOnce();

  GameIntroController* intro = GameIntroController::ins.get();
  if (!intro || !intro->HasGameIntroAvailable()) co_return;
  co_await engine::WaitUntil([this] { return CanPlayIntro(); });
  // Looked up again because the controller may have gone during the wait, which CanPlayIntro also
  // lets end.
  if (GameIntroController* ready = GameIntroController::ins.get()) ready->PlayGameIntro();
}

std::string HomeController::OnFirstHomeVisit() {
  std::string destination(SCENE_MODE_SELECT);
  // Counted before the test below, so the very first launch reads 1.
  PlayerDataPrefs::IncrementPlayGameCount();
  if (PlayerDataPrefs::GetPlayGameCount() == 1 && GameConstants::IGTSGIFT == 1) {
    // Comes before the scene name is asked for, since it may switch gameMode to free play and the
    // name follows the mode. If no song is selected, the name of the current mode's game scene is
    // still used.
    SelectTutorialSong();
    destination = LevelController::GetSceneGameName();
  }
  PlayerDataPrefs::isFirstHomeVisit = false;

  engine::Ref<HomeController> self(this);
  if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance())
    ads->AppOpen_LoadAds([self] {
      if (HomeController* home = self.get()) home->OnAppOpenAdLoaded();
    });
  if (SelectedCharacterResource* characters = SelectedCharacterResource::Instance()) characters->Init();
  if (GameIntroController* intro = GameIntroController::ins.get()) intro->PreloadGameIntro();
  return destination;
}

void HomeController::SelectTutorialSong() {
  LevelController* level = LevelController::ins.get();
  if (GameConstants::TUTOSID.empty() || !level) return;
  const int index = level->GetCurrentSongIndex(GameConstants::TUTOSID);
  // A song that is not in the current list leaves the selection, the mode and isFirstLaunchGame as
  // they were.
  if (index < 0) return;
  level->currentSongId = index;
  level->gameMode = GameMode::FreePlay;
  PlayerDataPrefs::isFirstLaunchGame = true;
}

bool HomeController::IsDestinationReady() const {
  // No operation and a failed one both count as ready; otherwise the wait would never end and the
  // overlay would stay up.
  return !sceneLoadOperation || sceneLoadOperation->failed() || sceneLoadOperation->progress() >= kHeldProgress;
}

bool HomeController::CanPlayIntro() const {
  const GameIntroController* intro = GameIntroController::ins.get();
  return !intro || intro->IsPreloaded() || isEnterPressed;
}

void HomeController::OnAppOpenAdLoaded() {
  // Set whatever the scene or overlay state, so the wait ends even when the ad is not offered.
  isAdWaitOver = true;
  if (engine::SceneManager::activeSceneName() == SCENE_HOME && !isLoadingDone) {
    if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance()) ads->AppOpen_ShowAdIfAvailable(false);
  }
}

void HomeController::SendVersionEventOnce() {
  if (PlayerDataPrefs::CheckEngineVersionUnchanged()) return;
  // With a GAME_VERSION of "1.2" the event is "Application:Version:1.2".
  engine::Analytics::Get().AddDesignEvent(std::string(kVersionEventPrefix) + GameConstants::GAME_VERSION);
}
