#include "gameplay/MusicController.h"

#include <string>

#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/MusicPlayer.h"
#include "media/MusicVideoPlayer.h"
#include "media/YoutubeVideoPlayer.h"
#include "util/DebugLog.h"

void MusicController::Init(std::shared_ptr<Song> song, GameController* game) {
  if (song) song->LogInfo();
  gameController = engine::Ref<GameController>(game);
  currentSong = song ? std::make_shared<Song>(*song) : nullptr;  // the catalogue's copy: the played window and identity
  canStartGame = false;
  canGenerateNextNote = true;
  MapData* map = game ? game->mapData.get() : nullptr;
  if (map && song) song->hasVocal = map->musicVoice && !map->HasBothVoicePlayer();
  if (map && map->videoPlayer) {
    engine::GameObject* videoObject = map->videoPlayer->gameObject();
    if (auto* streamed = videoObject->GetComponent<YoutubeVideoPlayer>()) {
      musicPlayer = engine::Ref<MusicPlayer>(streamed);
    } else {
      auto* local = GetComponent<MusicVideoPlayer>();
      if (!local) local = gameObject()->AddComponent<MusicVideoPlayer>();
      musicPlayer = engine::Ref<MusicPlayer>(local);
    }
  }
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
  DebugLog::Log("StartLoadMusic :: " + std::to_string(engine::Time::time()));
  MusicPlayer* player = musicPlayer.get();
  if (!player) {
    OnSongAudioLoadError();
    return;
  }
  Unbind();
  boundPlayer_ = musicPlayer;
  engine::Ref<MusicController> self(this);
  completedHandler_ = player->SubscribeLoadCompleted([self] {
    if (self) self->OnSongAudioLoaded();
  });
  errorHandler_ = player->SubscribeLoadError([self] {
    if (self) self->OnSongAudioLoadError();
  });
  LevelController* level = LevelController::ins.get();
  if (level && level->customAudioClip) {
    player->LoadSongAudio(std::move(song), level->customAudioClip);
  } else {
    player->LoadSongAudio(std::move(song), gameController ? gameController->mapData.get() : nullptr);
  }
}

void MusicController::OnSongAudioLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  if (currentSong) {
    if (currentSong->startTime >= totalTimePlay) currentSong->startTime = 0;
    if (currentSong->endTime > totalTimePlay) currentSong->endTime = totalTimePlay;
    if (currentSong->startTime > 0) {
      if (gameController) {
        gameController->SkipTime(currentSong->startTime);
      } else {
        SetTimePlayMusic(GetCurrentTimePlay() + currentSong->startTime);
      }
    }
  }
  DebugLog::Log("SongAudioLoadFinished");
  DebugLog::Log("totalTime :: " + std::to_string(totalTimePlay) + " -- startTime :: " +
                std::to_string(GetCurrentTimePlay()));
  if (gameController) gameController->startGame(1);
}

void MusicController::OnSongAudioLoadError() { engine::Log::Info("SongAudioLoadError"); }

float MusicController::GetCurrentTimePlay() { return musicPlayer ? musicPlayer->GetTime() : 0.0f; }

void MusicController::SetTimePlayMusic(float seconds) {
  if (musicPlayer) musicPlayer->ChangeTime(seconds);
}

void MusicController::PlayMusic() {
  if (musicPlayer) musicPlayer->Play();
}

void MusicController::PauseMusic() {
  if (musicPlayer) musicPlayer->Pause();
}

bool MusicController::CheckEndSong() {
  float end = currentSong && currentSong->endTime > 0 ? currentSong->endTime
                                                      : (musicPlayer ? musicPlayer->GetLength() : 0.0f);
  float limit = end - 2 * engine::Time::deltaTime() - 0.1f;
  float now = GetCurrentTimePlay();
  if (canGenerateNextNote && now > limit - 1) canGenerateNextNote = false;
  if (now < limit) return false;
  PauseMusic();
  return true;
}

void MusicController::Unbind() {
  if (MusicPlayer* player = boundPlayer_.get()) {
    player->UnsubscribeLoadCompleted(completedHandler_);
    player->UnsubscribeLoadError(errorHandler_);
  }
  boundPlayer_ = engine::Ref<MusicPlayer>();
  completedHandler_ = errorHandler_ = 0;
}

void MusicController::Dispose() {
  Unbind();
  if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::RemapReferences(const engine::CloneMap& map) {
  BPMTick::RemapReferences(map);
  map.Remap(gameController);
  map.Remap(musicPlayer);
}
