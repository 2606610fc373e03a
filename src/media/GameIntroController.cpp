/*
 * Takes one intro through picking, preloading, playing and hiding. PreloadGameIntro has to come
 * first, because it sets currentIntro, and PlayGameIntro does nothing without it. Playback ends
 * through the timed routine or a skip, and both meet in HideIntro, which leaves currentIntro set.
 */
#include "media/GameIntroController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "media/YoutubeVideoPlayer.h"
#include "save/GameIntroStore.h"
#include "save/StoreRegistry.h"

void GameIntroController::Awake() { ins = engine::Ref<GameIntroController>(this); }

void GameIntroController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(youtubeVideoPlayer);
  map.Remap(gameIntroContainer);
  for (auto& object : objectsDisableWhenPlay) map.Remap(object);
}

std::shared_ptr<GameIntroData> GameIntroController::GetGameIntroDataAvaiable() const {
  if (!gameIntroDataConfig) return nullptr;
  GameIntroStore& store = StoreRegistry::Instance().GetGameIntroStore();
  // List order decides which intro wins, and the caller gets its own copy of the entry.
  for (const auto& intro : gameIntroDataConfig->listGameIntroData)
    if (!store.HasShown(intro)) return std::make_shared<GameIntroData>(intro);
  return nullptr;
}

void GameIntroController::PreloadGameIntro() {
  currentIntro = GetGameIntroDataAvaiable();
  if (!currentIntro) return;
  engine::Log::Info("GameIntroController: preloading the intro " + currentIntro->url);
  if (gameIntroContainer) gameIntroContainer->SetActive(true);
  YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  if (player) {
    if (auto* stream = player->GetComponent<engine::VideoStream>()) {
      stream->url = currentIntro->url;
      engine::Ref<GameIntroController> self(this);
      // Subscribed before Preload is called, so an error raised during that call already finds its
      // listener.
      introLoadError_ = stream->loadError.AddListener([self] {
        // Once playback has begun, a load error no longer hides the intro; the timed routine or a
        // skip does that.
        if (self && !self->isPlaying) self->HideIntro();
      });
    }
    player->startTime = currentIntro->startTime;
    player->endTime = currentIntro->endTime;
    player->Preload();
  }
  for (auto& object : objectsDisableWhenPlay) {
    if (!object) continue;
    // Their texts show again as the intro ends, in a played frame: their
    // glyphs are made now instead.
    for (const engine::Text* text : object->GetComponentsInChildren<engine::Text>(true)) text->PrepareGlyphs(text->text);
    object->SetActive(false);
  }
  // Without a player, or with one that has no stream (its preload fails at
  // once and raises no event), nothing will play: the same end as a stream
  // that fails later.
  if (!player || player->isYoutubeLoadError) HideIntro();
}

bool GameIntroController::PlayerReady() const {
  return youtubeVideoPlayer && youtubeVideoPlayer->isYoutubeReadyToStart &&
         youtubeVideoPlayer->isVideoPlayerSeekComplete;
}

bool GameIntroController::IsPreloaded() const {
  if (!currentIntro || !youtubeVideoPlayer) return true;
  return PlayerReady();
}

void GameIntroController::PlayGameIntro() {
  // The load error needs its own test because IsPreloaded also turns true after a failed preload.
  if (!currentIntro || !youtubeVideoPlayer || youtubeVideoPlayer->isYoutubeLoadError) return;
  isPlaying = true;
  youtubeVideoPlayer->Play();
  StoreRegistry::Instance().GetGameIntroStore().SetShown(*currentIntro);
  finishRoutine = StartCoroutine(FinishGameIntro());
}

engine::Routine GameIntroController::FinishGameIntro() {
  // The length is read once, as playback starts; without a player it is 0.
  float length = youtubeVideoPlayer ? youtubeVideoPlayer->GetLength() : 0.0f;
  co_await engine::WaitForSeconds(length);
  // The handle is cleared before hiding, so a later skip does not try to stop a routine that is
  // already finishing.
  finishRoutine = engine::RoutineHandle();
  HideIntro();
}

void GameIntroController::SkipGameIntro() {
  // Stops the pending wait, which would otherwise call HideIntro a second time when it ran out.
  if (finishRoutine) StopCoroutine(finishRoutine);
  finishRoutine = engine::RoutineHandle();
  HideIntro();
}

// Also runs when a preload fails and nothing was played. It switches on each listed object that
// still exists, even one that was inactive before the preload.
void GameIntroController::HideIntro() {
  isPlaying = false;
  if (gameIntroContainer) gameIntroContainer->SetActive(false);
  for (auto& object : objectsDisableWhenPlay)
    if (object) object->SetActive(true);
}

void GameIntroController::OnApplicationPause(bool paused) {
  // PlayerReady also checks that the player exists, so the calls below can use it directly.
  if (!currentIntro || !PlayerReady()) return;
  if (paused) {
    youtubeVideoPlayer->Pause();
  } else if (isPlaying) {
    youtubeVideoPlayer->Play();
  }
}
