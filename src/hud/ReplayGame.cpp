/*
 * Runs a revive panel's choices, each of which passes BeginChoice before it touches the game. The
 * free revive and the skip act at once, while the ad path continues in callbacks that may outlive
 * the panel and so hold it through a Ref. OnEnable starts the countdown and picks the button; a
 * countdown that runs out takes the ad path.
 */
#include "hud/ReplayGame.h"

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/RunningGame.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "ui/AlphaLoading.h"
#include "ui/TimeCountDown.h"

void ReplayGame::EndLoading() {
  if (AlphaLoading::instance) AlphaLoading::instance->EndLoading(kLoadingFadeSeconds);
}

void ReplayGame::StopMusicChannel() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

bool ReplayGame::IsEarlyFailure() {
  GameController* game = RunningGame();
  // With no running game or no music controller, the play time counts as 0.
  const float playTime = game && game->musicController ? game->musicController->GetCurrentTimePlay() : 0.0f;
  return playTime <= static_cast<float>(GameConstants::TIMEPSFR);
}

bool ReplayGame::IsFreeRevival() {
  const LevelController* level = LevelController::ins.get();
  if (level && level->gameMode == GameMode::Food) return false;
  const bool newPlayer =
      !PlayerDataPrefs::replayScreenShown && PlayerDataPrefs::GetPlayGameCount() <= GameConstants::TIMEPGFR;
  return newPlayer || IsEarlyFailure();
}

GameUI* ReplayGame::Hud() const { return GetComponentInParent<GameUI>(); }

bool ReplayGame::BeginChoice(bool showsAd) {
  GameUI* hud = Hud();
  // No HUD means no gate to stop the countdown, so the panel stops its own before letting the
  // choice through.
  if (!hud) {
    StopCountDown();
    return true;
  }
  return hud->BeginReviveChoice(showsAd);
}

void ReplayGame::EndChoice() {
  if (GameUI* hud = Hud()) hud->EndReviveAd(true);
}

void ReplayGame::OnEnable() {
  if (TimeCountDown* countDown = txtCountDown.get()) {
    engine::Ref<ReplayGame> self(this);
    // The callback holds a Ref, so a countdown that outlives the panel does nothing.
    countDown->StartRun(
        kCountDownSeconds, [self](bool) { if (self) self->OnCountDownEnd(); }, [](int) {});
  }
  if (btnRevival && btnFreeRevival) {
    const bool free = IsFreeRevival();
    btnFreeRevival->SetActive(free);
    btnRevival->SetActive(!free);
  }
}

void ReplayGame::OnCountDownEnd() {
  ShowAdsRewardToRevival();
  gameObject()->SetActive(false);
}

void ReplayGame::StopCountDown() {
  if (txtCountDown) txtCountDown->Stop();
}

void ReplayGame::ShowAdsRewardToRevival() {
  if (!BeginChoice(true)) return;
  engine::Ref<ReplayGame> self(this);
  // A success closes both panels through the HUD (its rewarded-ad success
  // does the same revive); a panel that is gone leaves only the revive.
  auto revived = [self] {
    // The HUD does the whole revive, so this returns before the fallback steps, which would
    // otherwise revive a second time.
    if (GameUI* hud = self ? self->Hud() : nullptr) return hud->OnRevivalRewarded();
    if (GameController* game = RunningGame()) game->Revival(false);
    EndLoading();
    StopMusicChannel();
  };
  // Shared by a failed ad, an early close and a missing ads manager, so each of them still ends
  // the song and clears the loading overlay.
  auto lost = [self] {
    if (self) self->EndChoice();
    if (GameController* game = RunningGame()) game->gameOver();
    EndLoading();
  };
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) return lost();
  ads->ShowRewardedInterstitialAd(revived, lost, lost);
}

void ReplayGame::FreeRevival() {
  if (!BeginChoice(false)) return;
  // The play time is read before Revival changes the game's state. A failure within the early
  // limit revives with half health.
  const bool halfHealth = IsEarlyFailure();
  gameObject()->SetActive(false);
  if (GameController* game = RunningGame()) game->Revival(halfHealth);
  StopMusicChannel();
}

void ReplayGame::Skip() {
  if (!BeginChoice(false)) return;
  gameObject()->SetActive(false);
  if (GameController* game = RunningGame()) game->gameOver();
  StopCountDown();
}

void ReplayGame::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtCountDown);
  map.Remap(btnRevival);
  map.Remap(btnFreeRevival);
}
