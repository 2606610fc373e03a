// GameController: the start of play, from a loaded stage to PLAYING: the
// start animations, the countdown and the delayed start, the intro zoom, the
// beat ticks of the stage and the first music start.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/ObjectLoadResult.h"
#include "catalogue/Song.h"
#include "chart/LevelData.h"
#include "cosmetics/CustomObjectResource.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/MusicTimeBar.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/TapAreaController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TutorialController.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "online/IRequestResult.h"
#include "rewards/lucky/LuckyItemManager.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"
#include "save/StoreRegistry.h"
#include "ui/ImageAnimate.h"
#include "ui/ShowAnimation.h"
#include "ui/ToastManager.h"
#include "util/DebugLog.h"
#include "util/SafeFileId.h"
#include "util/SceneObjectUtil.h"

namespace {

constexpr float kIntroZoom = 0.4f;
// Divided by the tempo in beats per minute, this gives seconds: 150 / 120 is 1.25 s, which is two
// and a half beats at any tempo.
constexpr float kIntroZoomBeats = 150;
constexpr float kCountdownSeconds = 3;

// The stage's beat listeners, handed to `visit` one by one (no list is made:
// a stage switch mid-song calls this): both characters, the other members
// of their lists, the stage itself, its tick list and a companion that is
// not the opponent.
template <class Visit>
void ForEachTickObject(const MapData& stage, Visit&& visit) {
  auto add = [&visit](const Character* character) {
    if (character) visit(engine::Ref<engine::GameObject>(character->gameObject()));
  };
  add(stage.myPlayer.get());
  add(stage.opPlayer.get());
  // The lists may name the main player or opponent again; those entries are skipped here because
  // both were already visited above.
  for (const auto* list : {&stage.myPlayers, &stage.opPlayers})
    for (const auto& member : *list)
      if (member && member != stage.myPlayer && member != stage.opPlayer) add(member.get());
  visit(engine::Ref<engine::GameObject>(stage.gameObject()));
  for (const auto& object : stage.listTick)
    if (object) visit(object);
  if (stage.companionPlayer && stage.companionPlayer != stage.opPlayer) add(stage.companionPlayer.get());
}

}  // namespace

void GameController::AddTick(MapData* stage) {
  if (!stage || !musicController) return;
  ForEachTickObject(*stage, [this](const engine::Ref<engine::GameObject>& object) { musicController->Add(object); });
}

// Walks the same objects as AddTick, so the two calls pair up only while the stage's characters
// and lists stay unchanged between them.
void GameController::RemoveTick(MapData* stage) {
  if (!stage || !musicController) return;
  ForEachTickObject(*stage, [this](const engine::Ref<engine::GameObject>& object) { musicController->Remove(object); });
}

void GameController::ApplyCharacterSwap(std::shared_ptr<Song> /*song*/) {
  if (LevelController::ins && LevelController::ins->isSwapCharacter && mapData) mapData->SwapCharacter();
}

// Outside story mode the stage's animations are dropped while ISASEIF is 0; a missing
// LevelController counts as not being in story mode.
void GameController::CheckSkipMapAnimations() {
  const bool story = LevelController::ins && LevelController::ins->gameMode == GameMode::StoryMode;
  if (!story && GameConstants::ISASEIF == 0) ClearMapAnimations();
}

void GameController::ClearMapAnimations() {
  if (!mapData) return;
  mapData->listStartAnimation.clear();
  mapData->listEndAnimation.clear();
  mapData->listLoseAnimation.clear();
}

void GameController::SetPerfectArea() { perfectArea = tTapArea; }

engine::Routine GameController::PlayStartAnimations() {
  engine::Ref<GameController> self(this);
  if (gameUI) gameUI->StartAnimation();
  // Set before the list is awaited, so play can also begin through this callback while the
  // animations still run. It holds a Ref, not a bare pointer, and does nothing once the controller
  // is gone.
  onAnimationsDone = [self] {
    if (self) self->BeginPlay();
  };
  if (mapData && mapData->backgroundMusicStart) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(mapData->backgroundMusicStart, true);
  }
  co_await PlayAnimationList(currentAnimations);
  if (!self) co_return;
  BeginPlay();
}

// May run twice for one start, from onAnimationsDone and from the end of PlayStartAnimations. The
// isStarted test keeps the second call from restarting the countdown, yet lets it try again if
// startGame refused the first.
void GameController::BeginPlay() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  isStartAllowed = true;
  if (!isStarted) startGame(1);
}

// Mode 2 skips the music controller's readiness check; other modes are refused without a ready
// controller. Modes below 1 leave note generation as it is and count down as a resume when
// isRevival is set; the rest enable generation and start afresh.
void GameController::startGame(int mode) {
  if (!isStartAllowed) return;
  if (mode != 2 && !(musicController && musicController->CanStartGame())) return;
  isStarted = true;
  if (mode < 1) {
    StartCountdown(isRevival);
    return;
  }
  if (musicController) musicController->SetCanGenerateNextNote(true);
  StartCountdown(false);
}

// Stops the earlier start first, so that two countdowns never run side by side. A resume leaves
// startPhase_ untouched, because DelayedStart reads it to learn whether lead-in time is still
// owed.
void GameController::StartCountdown(bool resumeForm) {
  StopPendingStart();
  if (!resumeForm) startPhase_ = StartPhase::Countdown;
  pendingStart_ = StartCoroutine(CountdownRoutine(resumeForm));
}

void GameController::StopPendingStart() {
  if (IsCoroutineRunning(pendingStart_)) StopCoroutine(pendingStart_);
  pendingStart_ = {};
}

engine::Routine GameController::CountdownRoutine(bool pauseFlag) {
  co_await engine::WaitForEndOfFrame();
  // A fresh start takes the note travel time off the countdown, since DelayedStart waits that long
  // again before the music: with timeMoving 1, 2 s here plus 1 s of lead-in make 3 s. A resume
  // waits the full 3 s.
  const float delay = pauseFlag ? kCountdownSeconds : std::fabs(kCountdownSeconds - timeMoving);
  // The handle passes from this routine to the delayed start, so StopPendingStart reaches
  // whichever of the two is waiting.
  pendingStart_ = StartCoroutine(DelayedStart(delay, pauseFlag));
  if (gameUI) gameUI->StartGameCount();
  StartCoroutine(PlayIntroZoom());
}

engine::Routine GameController::DelayedStart(float delay, bool pauseFlag) {
  engine::Ref<GameController> self(this);
  co_await engine::WaitForSeconds(delay);
  // A pause during the wait ends this routine without touching startPhase_, so a later resume
  // continues from the phase reached.
  if (!self || gameState_ == GameState::PAUSE) co_return;
  if (gameUI) gameUI->EndAnimation();
  SetGameState(GameState::PLAYING);
  if (!pauseFlag) {
    currentTimeMusic = static_cast<float>(timeWaitBeforStart);
    scrolledSincePlaying_ = 0;
    leadInEnd_ = timeMoving;
    startPhase_ = StartPhase::LeadIn;
  }
  // Also entered by a resume whose pause fell inside the lead-in; it keeps the earlier progress.
  // With leadInEnd_ 1 and 0.4 already scrolled, 0.6 s remain. The clamp to 0 covers scrolling that
  // has passed the end.
  if (startPhase_ == StartPhase::LeadIn) {
    // The notes travel what is left of the lead-in before the music starts,
    // so each reaches the line at its chart time.
    co_await engine::WaitForSeconds(std::max(0.0f, leadInEnd_ - scrolledSincePlaying_));
    if (!self || gameState_ == GameState::PAUSE) co_return;
    firstMusicStarted_ = true;
  }
  startPhase_ = StartPhase::Music;
  if (musicController) musicController->PlayMusic();
  OnMusicStarted();
}

engine::Routine GameController::PlayIntroZoom() {
  if (isIntroZoomDone) co_return;
  // Set before the first wait, so that a second countdown, such as one after a pause, cannot start
  // the zoom again.
  isIntroZoomDone = true;
  engine::Ref<GameController> self(this);
  LockFocusCharacter();
  SetCameraZoom(kIntroZoom, 0);
  // Leaves the zoomed view in place for a frame before the way back begins.
  co_await engine::NextFrame();
  if (!self) co_return;
  // Without a music controller or a positive bpm the tempo falls back to 120, which also keeps the
  // division below from dividing by zero.
  const int tempo = musicController && musicController->bpm > 0 ? musicController->bpm : 120;
  const float back = kIntroZoomBeats / static_cast<float>(tempo);
  SetCameraZoom(0, back);
  co_await engine::WaitForSeconds(back);
  if (self) UnlockFocusCharacter();
}

// DelayedStart calls this after resumes too; the cleared flag makes those later calls return at
// once.
void GameController::OnMusicStarted() {
  // The boost is spent with the song's start, whether or not the scene has
  // lucky items to give it.
  if (!GameplayModifiers::isLuckyStarBoost) return;
  if (LuckyItemManager* lucky = LuckyItemManager::ins.get())
    lucky->GenerateLuckyItem(LuckyItemKind::LuckyStarItemBoost);
  GameplayModifiers::isLuckyStarBoost = false;
}

