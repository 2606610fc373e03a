/*
 * Opens the leaderboard scene from a button, holding the loaded scene back until the sound, the
 * waits and a possible ad are over. A click passes its choice on through LeaderboardController's
 * static fields, then starts the OpenScene coroutine. The coroutine and the ad callback both
 * finish through AllowActivation, which releases the load kept in sceneLoad.
 */
#include "online/leaderboards/LeaderboardButtonController.h"

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "online/leaderboards/LeaderboardController.h"
#include "save/PlayerDataPrefs.h"

void LeaderboardButtonController::Start() { gameObject()->SetActive(GameConstants::ISCLLAPI > 0); }

void LeaderboardButtonController::OnClicked() {
  // Written before the load starts, because the new scene's controller reads these statics in its
  // Start.
  LeaderboardController::backgroundColor = leaderboardBackgroundColor;
  LeaderboardController::gameMode = gameMode;
  StartCoroutine(OpenScene(std::string(SceneController::SCENE_LEADERBOARD)));
  AnalyticsHub::Instance().NavigationMenu().TrackClick(std::string(kNavigationPrefix) + ToString(gameMode));
}

void LeaderboardButtonController::AllowActivation() {
  if (sceneLoad) sceneLoad->allowSceneActivation = true;
}

engine::Routine LeaderboardButtonController::OpenScene(std::string scene) {
  if (isOpening) co_return;
  isOpening = true;
  sceneLoad = engine::SceneManager::LoadSceneAsync(scene);
  // Clearing the flag lets a later click try again.
  if (sceneLoad->failed()) {
    isOpening = false;
    co_return;
  }
  sceneLoad->allowSceneActivation = false;
  SceneController::SetScreenOrientation(scene);
  if (AudioManager2* audio = AudioManager2::Instance())
    audio->PlaySFX(std::string(SceneController::kConfirmSound), "", -1);
  co_await engine::WaitForSeconds(delayBeforeLoading);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  co_await engine::WaitForSeconds(delayLoading);
  // With a TPGSCSA of 3, a player with 2 games enters at once and one with 3 goes through the ad
  // flow.
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::TPGSCSA) {
    AllowActivation();
    co_return;
  }
  engine::Ref<LeaderboardButtonController> self(this);
  AdsManager::ThenAfterInterstitial(false, [self] {
    if (self) self->AllowActivation();
  });
}
