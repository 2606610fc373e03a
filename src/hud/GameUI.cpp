/*
 * Runs the in-game HUD: the score line, the countdown, the hiding and return of play objects
 * around stage animations, and the screens for revival, game over and results. HidePlayObjects
 * turns off the objects in listStartGame, and ApplyHudVisibility brings them back as the display
 * settings allow. The running game and the play state are looked up at each use because either may
 * be absent. Two flags, reviveOfferResolved_ and reviveAdShowing_, keep a revive offer from being
 * answered twice, and isLeaving_ does the same for the game-over buttons.
 */
#include "hud/GameUI.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/World.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicTimeBar.h"
#include "hud/GameOverController.h"
#include "hud/HealthBar.h"
#include "hud/HeldReplay.h"
#include "hud/ReplayGame.h"
#include "hud/RunningGame.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"
#include "ui/CommonPopup.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

// The initializer runs at program start to register the reset. Without it, hooks set for one world
// would still be in place after the static state is reset.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    GameUI::showFps = nullptr;
    GameUI::showGun = nullptr;
  });
  return true;
}();

// Where StartAnimation parks the video player. The player is moved out of view, not deactivated,
// and EndAnimation has the stage put it back.
constexpr engine::Vec3 kVideoAway{999, 999, 999};
constexpr const char* kBotPlayLine = "BOT PLAY\n";

void ShowGun(bool shown) {
  if (GameUI::showGun) GameUI::showGun(shown);
}

// std::to_chars writes the shortest text that reads back as the same value, ignores the locale and
// adds no terminator, hence the append by end pointer. The error code goes unread because 32
// characters suffice: the longest long long takes 20.
template <class Number>
void AppendShortest(std::string& line, Number value) {
  char buffer[32];
  line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

void GameUI::AppendNumber(std::string& line, int value) { AppendShortest(line, value); }

void GameUI::AppendNumber(std::string& line, float value) { AppendShortest(line, value); }

// Rounds to tenths, halves away from zero, and drops a zero decimal: 1.25 gives 13 tenths and
// "1.3", 1.0 gives "1", and -0.04 rounds to 0 and prints "0" without a sign.
void GameUI::AppendOneDecimal(std::string& line, float value) {
  // Tenths are counted in a long long: a value too large for it (or none)
  // is written as the number it is.
  constexpr double kMostTenths = 1e17;
  // Written as a negated "less than" because comparisons with NaN are false: NaN lands in this
  // branch along with infinities and huge values, and never reaches llround.
  if (!(std::fabs(static_cast<double>(value) * 10.0) < kMostTenths)) {
    AppendShortest(line, value);
    return;
  }
  const long long tenths = std::llround(static_cast<double>(value) * 10.0);
  // The sign is written separately because the division would lose it: -0.5 is -5 tenths, and -5 /
  // 10 is 0.
  if (tenths < 0) line.push_back('-');
  const long long magnitude = std::llabs(tenths);
  AppendShortest(line, magnitude / 10);
  if (magnitude % 10 != 0) {
    line.push_back('.');
    AppendShortest(line, magnitude % 10);
  }
}

void GameUI::Awake() { ApplyHudVisibility(); }

void GameUI::Start() {
  LevelController* level = LevelController::ins.get();
  if (gButtonSkipTutorial) {
    const bool firstStorySong = level && level->currentSongId == 0 && level->gameMode == GameMode::StoryMode;
    gButtonSkipTutorial->SetActive(firstStorySong);
  }
  // This only ever hides the button; on other launches it keeps the state it already has.
  if (buttonPause && PlayerDataPrefs::isFirstLaunchGame) buttonPause->SetActive(false);
}

// --- score line -----------------------------------------------------------------

void GameUI::UpdateScoreInfo() {
  GameController* game = RunningGame();
  LevelController* level = LevelController::ins.get();
  if (!textInfo || !game) return;
  auto song = level ? level->GetCurrentSong() : nullptr;
  // Rebuilt into the line the HUD keeps: a score change or a miss in play
  // allocates nothing once the line has grown to its size.
  scoreLine_.clear();
  const bool botPlay = level && level->isBotPlay;
  if (botPlay) scoreLine_.append(kBotPlayLine);
  if (song) scoreLine_.append(song->singer);
  scoreLine_.append(" | ");
  if (song) scoreLine_.append(song->songName);
  scoreLine_.append(" | Speed:x");
  AppendOneDecimal(scoreLine_, game->GetSpeedRate());
  // Bot play ends the line after the speed. Otherwise the score part follows on a new line, or
  // after " | " in FreePlayLandscape, so a speed of 1.5 there reads "Speed:x1.5 | Score:...".
  if (!botPlay) {
    const bool landscape = level && level->gameMode == GameMode::FreePlayLandscape;
    scoreLine_.append(landscape ? " | " : "\n");
    AppendScoreAndCounts(*game);
  }
  // Assigned without a move, so scoreLine_ keeps its buffer for the next rebuild.
  textInfo->text = scoreLine_;
}

void GameUI::AppendScoreAndCounts(const GameController& game) {
  const LevelController* level = LevelController::ins.get();
  // The running game's score is added to what the play state already holds: 1200 held and 350
  // scored show as 1550. The cast makes the addition happen in double.
  scoreLine_.append("Score:").append(TextUtil::FormatScore(double(level ? level->currentScore : 0) + game.score));
  scoreLine_.append(" | Misses:");
  AppendNumber(scoreLine_, game.missCount);
  scoreLine_.append(" | Accuracy:");
  AppendNumber(scoreLine_, game.GetAccuracy());
  scoreLine_.push_back('%');
}

// --- display settings -----------------------------------------------------------------

void GameUI::ApplyHudVisibility() {
  for (const auto& object : listStartGame) {
    if (!object) continue;
    // Objects with neither component are always turned on. A time bar follows the song length
    // setting, a health bar the HUD setting, and an object carrying both needs both settings on.
    bool shown = true;
    if (object->GetComponent<MusicTimeBar>()) shown = SettingController::IsShowSongLengthStatus();
    if (object->GetComponent<HealthBar>()) shown = shown && SettingController::IsShowHUD();
    object->SetActive(shown);
  }
  if (textInfo) {
    const GameController* game = RunningGame();
    const bool twoPlayer = game && game->isTwoJiverMode;
    textInfo->gameObject()->SetActive(SettingController::IsShowHUD() && !twoPlayer);
  }
}

void GameUI::ApplySetting() {
  ApplyHudVisibility();
  if (showFps) showFps(SettingController::IsShowFPSStatus());
}

// --- countdown -------------------------------------------------------------------------

void GameUI::StartGameCount() {
  // Any countdown still running is stopped first, so a restart cannot leave two routines switching
  // the same objects and playing sounds over each other.
  StopCoroutine(countDown_);
  countDown_ = StartCoroutine(GameCountRoutine());
}

engine::Routine GameUI::GameCountRoutine() {
  SetShown(gStartGameCountDown, true);
  co_await engine::WaitForSeconds(kCountDownInterval);
  for (int step = kCountDownSteps; step > 0; --step) {
    ShowCountDownStep(step);
    co_await engine::WaitForSeconds(kCountDownInterval);
  }
  // Step 0 matches no entry, so it clears the last picture while still playing the closing sound.
  ShowCountDownStep(0);
  SetShown(gStartGameCountDown, false);
}

void GameUI::ShowCountDownStep(int step) {
  // Entry i belongs to step i + 1, while the sound numbers run the other way. With three steps,
  // for example, step 3 shows entry 2 and plays sound 1, step 1 shows entry 0 and plays sound 3,
  // and step 0 plays sound 4.
  for (size_t i = 0; i < listCountDown.size(); ++i) SetShown(listCountDown[i], step == int(i) + 1);
  if (AudioManager2* audio = AudioManager2::Instance())
    audio->PlaySFX(kCountDownSoundPrefix + std::to_string(kCountDownSteps + 1 - step));
}

// --- stage animation phases ------------------------------------------------------------

void GameUI::HidePlayObjects(const engine::GameObject* keep) {
  for (const auto& object : listStartGame)
    if (object && object.get() != keep) object->SetActive(false);
}

void GameUI::ShowTapAreas(bool shown) {
  if (GameController* game = RunningGame()) {
    SetShown(game->tTapArea, shown);
    SetShown(game->tTapArea2, shown);
  }
}

void GameUI::StartAnimation() {
  SetShown(gButtonSkip, true);
  HidePlayObjects(nullptr);
  ShowTapAreas(false);
  GameController* game = RunningGame();
  MapData* stage = game ? game->mapData.get() : nullptr;
  if (stage && stage->videoPlayer) stage->videoPlayer->transform()->set_position(kVideoAway);
  ShowGun(false);
}

void GameUI::EndAnimation() {
  SetShown(gButtonSkip, false);
  ApplyHudVisibility();
  GameController* game = RunningGame();
  if (game) {
    // A hidden tap area enters from off its place, so the move below slides
    // it in: the first from below, the second from above.
    const float offsets[] = {-kTapAreaEntryOffsetY, kTapAreaEntryOffsetY};
    engine::Transform* areas[] = {game->tTapArea.get(), game->tTapArea2.get()};
    for (int i = 0; i < 2; ++i) {
      engine::Transform* area = areas[i];
      // An area that is already active keeps its position, so it does not jump away and slide in
      // again.
      if (!area || area->gameObject()->activeSelf()) continue;
      engine::Vec3 at = area->localPosition();
      at.y = offsets[i];
      area->set_localPosition(at);
      area->gameObject()->SetActive(true);
    }
    // Must follow the loop: the slide starts from the offsets set there.
    game->UpdateTapAreaPosition(kTapAreaMoveSeconds);
    if (game->mapData && game->mapData->videoPlayer) game->mapData->ResetVideoPlayerPositionToDefault();
  }
  ShowGun(true);
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameUI::HideSkipButton() { SetShown(gButtonSkip, false); }

// --- screens ---------------------------------------------------------------------------

void GameUI::ShowResultScreen() {
  SetShown(gGameResult, true);
  SetShown(gButtonSkip, false);
  HidePlayObjects(nullptr);
  ShowTapAreas(false);
  ShowGun(false);
}

void GameUI::ShowWeekClearScreen() {
  SetShown(gWeekClear, true);
  SetShown(gGameResult, false);
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void GameUI::ShowGameOverScreen(engine::Animator* customAnimator) {
  GameController* game = RunningGame();
  // Without a game-over panel the running game decides what follows, through its revival popup.
  if (!gGameOver) {
    if (game) game->CheckAndShowRevivalPopup();
    return;
  }
  // Reset on each showing, since a revived game can be lost again and its buttons must then
  // respond.
  isLeaving_ = false;
  if (auto* panel = gGameOver->GetComponent<GameOverController>()) {
    if (customAnimator) {
      panel->animator = engine::Ref<engine::Animator>(customAnimator);
    } else if (game && game->mapData && game->mapData->myPlayer) {
      // Without a custom animator the panel gets the player's current position as its starting
      // point instead.
      panel->charPosStart = game->mapData->myPlayer->transform()->position();
    }
  }
  if (customAnimator) customAnimator->gameObject()->SetActive(true);
  SetShown(gReplayAutoScreen, false);
  SetShown(gReplayScreen, false);
  gGameOver->SetActive(true);
  HidePlayObjects(textInfo ? textInfo->gameObject() : nullptr);
  ShowGun(false);
}

// --- revive offer --------------------------------------------------------------------------

void GameUI::ShowReplayScreen() {
  const bool newPlayer =
      !PlayerDataPrefs::replayScreenShown && PlayerDataPrefs::GetPlayGameCount() <= GameConstants::TIMEPGFR;
  // A free offer uses gReplayScreen. The auto screen needs all three of a non-free offer, a ready
  // rewarded interstitial and REPLDLGTYPE equal to 0.
  const bool freeOffer = newPlayer || ReplayGame::IsEarlyFailure();
  engine::Ref<engine::GameObject> panel = gReplayScreen;
  if (!freeOffer) {
    AdsManager* ads = AdsManager::ins.get();
    const bool autoAd = ads && ads->IsRewardedInterstitialAdReady() && GameConstants::REPLDLGTYPE == 0;
    if (autoAd) panel = gReplayAutoScreen;
  }
  if (!panel) {
    // With no panel to ask the question, the game ends at once instead of waiting for an answer.
    if (GameController* game = RunningGame()) game->gameOver();
    return;
  }
  // Cleared before the panel is activated, or a choice left over from an earlier offer would make
  // BeginReviveChoice refuse this one.
  reviveOfferResolved_ = false;
  reviveAdShowing_ = false;
  panel->SetActive(true);
  // This ends the new-player reason for a free offer; an early failure can still earn one later.
  if (freeOffer) PlayerDataPrefs::replayScreenShown = true;
}

// The ad can end in three ways: a reward revives the player, a failure shows a message and leaves
// the offer open, and a skip settles the offer and ends the game. The callbacks hold a Ref because
// the HUD may be gone by then.
void GameUI::ShowAdsRewardToRevival() {
  if (!BeginReviveChoice(true)) return;
  engine::Ref<GameUI> self(this);
  auto onSuccess = [self] {
    if (self) self->OnRevivalRewarded();
  };
  auto onFail = [self] {
    if (self) self->EndReviveAd(false);
    if (CommonPopup* popup = CommonPopup::ins.get()) {
      popup->Show(kNoAdsTitle, kNoAdsMessage, kNoAdsButton, [p = CommonPopup::ins] { if (p) p->Hide(); }, false);
    }
    ReplayGame::EndLoading();
  };
  auto onSkip = [self] {
    if (self) self->EndReviveAd(true);
    if (GameController* game = RunningGame()) game->gameOver();
    ReplayGame::EndLoading();
  };
  AdsManager* ads = AdsManager::ins.get();
  // A missing ads manager is handled as a failed ad, so the flag set by BeginReviveChoice is
  // lowered again.
  if (!ads) return onFail();
  ads->ShowRewardedAd(onSuccess, onFail, onSkip, true);
}

void GameUI::OnRevivalRewarded() {
  EndReviveAd(true);
  // Either panel may have carried the offer, so both are closed.
  SetShown(gReplayAutoScreen, false);
  SetShown(gReplayScreen, false);
  if (GameController* game = RunningGame()) game->Revival(false);
  ReplayGame::EndLoading();
  ReplayGame::StopMusicChannel();
}

// Returns false while an ad is showing or once the offer is settled, so a repeated press has no
// effect. A choice with an ad stays unsettled until EndReviveAd reports the outcome; one without
// an ad settles immediately.
bool GameUI::BeginReviveChoice(bool showsAd) {
  if (reviveOfferResolved_ || reviveAdShowing_) return false;
  StopReviveCountDowns();
  if (showsAd) {
    reviveAdShowing_ = true;
  } else {
    reviveOfferResolved_ = true;
  }
  return true;
}

// With false, both flags end up down and the player can choose again, for instance after an ad
// failed to load.
void GameUI::EndReviveAd(bool resolved) {
  reviveAdShowing_ = false;
  if (resolved) reviveOfferResolved_ = true;
}

void GameUI::StopReviveCountDowns() {
  for (const auto* panel : {&gReplayScreen, &gReplayAutoScreen}) {
    if (ReplayGame* replay = *panel ? (*panel)->GetComponent<ReplayGame>() : nullptr) replay->StopCountDown();
  }
}

// --- game-over buttons -------------------------------------------------------------------

bool GameUI::BeginLeave() {
  if (isLeaving_) return false;
  isLeaving_ = true;
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX(kGameOverEndSound);
  }
  if (auto* panel = gGameOver ? gGameOver->GetComponent<GameOverController>() : nullptr) panel->FireConfirm();
  return true;
}

void GameUI::OnBtnReplayClick() {
  if (BeginLeave()) StartCoroutine(ReplayWithDelay());
}

void GameUI::OnBtnHomeClick() {
  if (BeginLeave()) StartCoroutine(HomeCor());
}

// Not a coroutine itself: it passes on the routine that ReplayAfterHeldLoad creates.
engine::Routine GameUI::ReplayWithDelay() { return ReplayAfterHeldLoad(kLeaveDelaySeconds); }

engine::Routine GameUI::HomeCor() {
  co_await engine::WaitForSeconds(kLeaveDelaySeconds);
  // Looked up after the wait, because the game may have gone in the meantime.
  if (GameController* game = RunningGame()) game->GoToHome();
}

void GameUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gStartGameCountDown);
  // Iterates by reference so that the list's own entries are rewritten, not copies of them.
  for (auto& object : listCountDown) map.Remap(object);
  map.Remap(gReplayScreen);
  map.Remap(gReplayAutoScreen);
  map.Remap(textInfo);
  map.Remap(gButtonSkip);
  map.Remap(gButtonSkipTutorial);
  for (auto& object : listStartGame) map.Remap(object);
  map.Remap(gGameResult);
  map.Remap(gGameOver);
  map.Remap(gWeekClear);
  map.Remap(buttonPause);
  map.Remap(openPausePanel_);
}
