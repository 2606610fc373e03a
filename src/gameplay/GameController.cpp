#include "gameplay/GameController.h"

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/AudioManager2.h"
#include "media/MusicPlayer.h"
#include "media/YoutubeVideoPlayer.h"
#include "save/SettingController.h"

bool GameController::IsHasNoteDownToUp() { return false; }

void GameController::LoadConfig() {
  tapAreaPositionY = IsHasNoteDownToUp() ? GameConstants::LINEPOSY : SettingController::TapAreaPosition();
}

void GameController::UpdateTapAreaPosition(float /*duration*/) {
  // The tap area itself arrives with the gameplay core.
}

void GameController::UpdateBoxPosition(float /*distance*/) {
  // The note-box container arrives with the gameplay core.
}

void GameController::ReloadScene() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

void GameController::SkipTime(float seconds) {
  if (!musicController) return;
  musicController->SetTimePlayMusic(musicController->GetCurrentTimePlay() + seconds);
}

bool GameController::changeGameSpeed(float speed) {
  if (!(speed > 0) || speed == gameSpeed) return false;
  gameSpeed = speed;
  engine::Time::set_timeScale(speed);
  if (musicController && musicController->musicPlayer) musicController->musicPlayer->ChangePlaybackSpeed(speed);
  return true;
}

void GameController::startGame(int /*mode*/) {
  // The game start (states, countdown, notes) arrives with the gameplay core.
}

engine::Routine GameController::RunAnimation(engine::Ref<engine::GameObject> animation) {
  if (!animation) co_return;
  auto* video = animation->GetComponent<YoutubeVideoPlayer>();
  if (!video) co_return;
  engine::Ref<YoutubeVideoPlayer> player(video);
  animation->SetActive(true);
  player->Preload();
  co_await engine::WaitUntil([player] {
    return !player || (player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete);
  });
  if (!player || !animation) co_return;
  if (player->isYoutubeLoadError) {
    player->Pause();
    animation->SetActive(false);
    co_return;
  }
  player->Play();
  co_await engine::WaitForSeconds(player->GetLength());
  if (!player || !animation) co_return;
  player->Pause();
  animation->SetActive(false);
}

void GameController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(musicController);
  map.Remap(mapData);
}
