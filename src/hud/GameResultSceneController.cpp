/*
 * Takes the player from a finished song to the next scene: the result panel first, then the next
 * song, a replay or a selection screen. Home and replay start coroutines that leave time for sound
 * and effects, then hand the scene change to PassAdGate as a callback. A replay begins its scene
 * load early and keeps it held in pendingLoad; NextLevelCorFinish later releases it at once or
 * puts up a boost popup first. The mode, event id and songs come from LevelController, the outcome
 * from DataTransaction, and each use allows for either being absent.
 */
#include "hud/GameResultSceneController.h"

#include <random>
#include <utility>
#include <vector>

#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/DataTransaction.h"
#include "hud/GameOverController.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "util/DelayUtil.h"
#include "util/RandomUtil.h"
#include "util/SceneObjectUtil.h"

namespace {

// A missing hand-over counts as a loss, so a replay may then still offer a boost.
bool IsWin() {
  DataTransaction* handOver = DataTransaction::Instance();
  return handOver && handOver->IsWin();
}

// Without a play state the mode reads as FreePlay: home then leads to SCENE_LEVEL_SELECT, and
// AllowActiveScene skips the landscape wait.
GameMode CurrentMode() {
  LevelController* level = LevelController::ins.get();
  return level ? level->gameMode : GameMode::FreePlay;
}

bool IsLandscapeMode(GameMode mode) {
  return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape;
}

bool IsCharacterTestMode(GameMode mode) { return mode == GameMode::CharacterTest || mode == GameMode::CharacterTestV2; }

// The modes whose home leaves any week event behind.
bool ClearsEventOnHome(GameMode mode) {
  return mode == GameMode::SkipstoneFreePlay || mode == GameMode::FreePlayShottingGame ||
         mode == GameMode::CharacterTest || mode == GameMode::Food || mode == GameMode::CharacterTestV2;
}

void PlaySound(std::string_view name) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(name));
}

}  // namespace

// --- creation and first frame ----------------------------------------------------

void GameResultSceneController::Awake() {
  SceneController::Awake();
  ins = engine::Ref<GameResultSceneController>(this);
}

void GameResultSceneController::Start() {
  SceneController::Start();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  ShowGameResult();
}

void GameResultSceneController::ShowGameResult() {
  // Read before the panel is activated, so nothing that runs on activation can change which
  // activity is pushed below.
  const bool won = IsWin();
  ShowResultScreen();
  DataTransaction* handOver = DataTransaction::Instance();
  GameActivityCenter* center = GameActivityCenter::Instance();
  // The panel is already up here, so a missing hand-over or hub costs the report but not the
  // screen.
  if (!handOver || !center) return;
  if (won)
    center->PushActivity(std::make_shared<SongFinishedActivity>(handOver->matchRecorder));
  else
    center->PushActivity(std::make_shared<GameRecordActivity>(handOver->matchRecorder));
}

// --- panels ----------------------------------------------------------------------

void GameResultSceneController::ShowResultScreen() { SetShown(gGameResult, true); }

// The animator is handed over and its object activated before the panel, so code that runs when
// the panel turns on finds both ready. A panel without a GameOverController leaves the animator
// untouched.
void GameResultSceneController::ShowGameOverScreen(engine::Animator* animator) {
  engine::GameObject* panel = gGameOver.get();
  if (!panel) return;
  if (animator) {
    if (auto* controller = panel->GetComponent<GameOverController>()) {
      controller->animator = engine::Ref<engine::Animator>(animator);
      animator->gameObject()->SetActive(true);
    }
  }
  panel->SetActive(true);
}

void GameResultSceneController::ShowWeekClearScreen() {
  SetShown(gWeekClear, true);
  SetShown(gGameResult, false);
}

// --- next ------------------------------------------------------------------------

void GameResultSceneController::OnBtnNextClick() {
  LevelController* level = LevelController::ins.get();
  if (level && level->IsClearWeek()) {
    ShowWeekClearScreen();
    // Nothing is loaded yet; the move to the next song resumes in OnBtnClearWeekClick.
    return;
  }
  NextLevel();
}

void GameResultSceneController::OnBtnClearWeekClick() {
  // The week is cleared before the step is taken, so NextSongAfterWeek runs on the state ClearWeek
  // leaves.
  if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
  GoToNextLevel(&LevelController::NextSongAfterWeek);
}

void GameResultSceneController::NextLevel() { GoToNextLevel(&LevelController::NextSong); }

// The step is a member pointer so that both callers share the same checks, unlocking and ad gate.
// It is not called for character tests, and a null song from it leads home.
void GameResultSceneController::GoToNextLevel(std::shared_ptr<Song> (LevelController::*step)()) {
  PlaySound(kConfirmSound);
  LevelController* level = LevelController::ins.get();
  if (!level || IsCharacterTestMode(level->gameMode)) {
    StartCoroutine(HomeCor());
    return;
  }
  std::shared_ptr<Song> nextSong = (level->*step)();
  if (!nextSong) {
    StartCoroutine(HomeCor());
    return;
  }
  // The mode must drop before the unlock is saved. If the next song has no note-up unlocked,
  // FreePlayNoteUp becomes FreePlay, and the line below then stores the unlock under FreePlay, the
  // mode the song is entered in.
  if (level->gameMode == GameMode::FreePlayNoteUp && !nextSong->IsNoteUpUnlocked(GameMode::FreePlay))
    level->gameMode = GameMode::FreePlay;
  if (level->CanUnlockSong()) PlayerDataPrefs::SetSongUnlocked(level->gameMode, nextSong->id, 1);

  engine::Ref<GameResultSceneController> self(this);
  // The callback may run long after this call, so it shares ownership of the song and looks up the
  // controller and play state again instead of keeping raw pointers.
  PassAdGate([self, nextSong] {
    GameResultSceneController* controller = self.get();
    LevelController* state = LevelController::ins.get();
    if (!controller || !state) return;
    if (state->IsStoryMode())
      controller->StartCoroutine(controller->EnterNextLevelCor(nextSong, state->gameMode, state->gameDifficultMode,
                                                               state->isTryWeek));
    else
      controller->StartCoroutine(
          controller->EnterGameCor(nextSong, state->gameMode, state->gameDifficultMode, false, true, {}));
  });
}

// --- replay ----------------------------------------------------------------------

void GameResultSceneController::StartLoadNextLevel() {
  // A second load would overwrite pendingLoad, the handle through which this class releases the
  // first one.
  if (pendingLoad) return;
  pendingSceneName = LevelController::GetSceneGameName();
  pendingLoad = engine::SceneManager::LoadSceneAsync(pendingSceneName);
  // Cleared straight after the load starts, before it can finish and switch scenes by itself.
  // ActivatePendingLoad sets it again.
  pendingLoad->allowSceneActivation = false;
}

void GameResultSceneController::ReplayLevel() {
  LevelController* level = LevelController::ins.get();
  if (!level || !level->ReplaySong()) {
    StartCoroutine(HomeCor());
    return;
  }
  StartCoroutine(LeaveWithAds());
}

// A replay reaches the ad gate no sooner than 1.0 + 0.6 = 1.6 seconds after the press: the wait in
// ReplayWithDelay plus the one here. The held load can progress during that time.
engine::Routine GameResultSceneController::LeaveWithAds() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  co_await engine::WaitForSeconds(kLeaveDelaySeconds);
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  engine::Ref<GameResultSceneController> self(this);
  PassAdGate([self] {
    if (GameResultSceneController* controller = self.get()) controller->NextLevelCorFinish();
  });
}

void GameResultSceneController::NextLevelCorFinish() {
  if (!IsWin() && isReplayPress) {
    std::vector<BoostType> offers;
    LevelController* level = LevelController::ins.get();
    // Each boost already active is left out. Health has no other condition, while the other two
    // also need the play state to report their item.
    if (!GameplayModifiers::isHealthBoost) offers.push_back(BoostType::Health);
    if (level && level->HasGhostTappingItem() && !GameplayModifiers::isGhostTap) offers.push_back(BoostType::GhostTap);
    if (level && level->HasLuckyStarBoostItem() && !GameplayModifiers::isLuckyStarBoost)
      offers.push_back(BoostType::LuckyStar);
    if (!offers.empty()) {
      // Both bounds are inclusive: three offers draw index 0, 1 or 2 with equal chance, and a
      // single offer is certain. The empty check above keeps size() - 1 from wrapping round.
      std::uniform_int_distribution<size_t> pick(0, offers.size() - 1);
      const BoostType chosen = offers[pick(RandomUtil::Generator())];
      // Ends the overlay that LeaveWithAds started, so the popup does not have to compete with it.
      // The load stays held until AllowActiveScene is called.
      if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
      ShowBoostItemAutoUse(chosen);
      return;
    }
  }
  AllowActiveScene();
}

void GameResultSceneController::ShowBoostItemAutoUse(BoostType type) {
  // Points at the chosen member, so the missing-popup test and the activation are written once for
  // all three.
  engine::Ref<engine::GameObject>* popup = nullptr;
  switch (type) {
    case BoostType::Health: popup = &itemBoostUseAutoPopup; break;
    case BoostType::GhostTap: popup = &itemGhostTappingBoostUseAutoPopup; break;
    case BoostType::LuckyStar: popup = &itemLuckyStarBoostUseAutoPopup; break;
    // NextLevelCorFinish never offers the speed boosts. Naming them instead of using a default
    // lets the compiler warn when a new BoostType has no case.
    case BoostType::SpeedDown:
    case BoostType::SpeedUp: return;
  }
  if (!*popup) {
    // Nothing could answer a missing popup; waiting would hold the replay
    // for ever.
    engine::Log::Warning("GameResultSceneController: no popup for the chosen boost; the replay goes on");
    AllowActiveScene();
    return;
  }
  (*popup)->SetActive(true);
}

void GameResultSceneController::AllowActiveScene() {
  if (!pendingLoad) {
    engine::Log::Warning(kNoPendingLoadWarning);
    return;
  }
  // The orientation is requested before activation, using the name kept by StartLoadNextLevel, so
  // the turn can begin while the old scene is still showing.
  SetScreenOrientation(pendingSceneName);
  if (!IsLandscapeMode(CurrentMode())) {
    ActivatePendingLoad();
    return;
  }
  // The screen needs a moment to turn before the landscape scene shows.
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  engine::Ref<GameResultSceneController> self(this);
  StartCoroutine(DelayUtil::WaitAndInvoke(kLandscapeTurnSeconds, [self] {
    if (GameResultSceneController* controller = self.get()) controller->ActivatePendingLoad();
  }));
}

void GameResultSceneController::ActivatePendingLoad() {
  if (pendingLoad) pendingLoad->allowSceneActivation = true;
}

// --- home ------------------------------------------------------------------------

void GameResultSceneController::OnBtnHomeClick() { StartCoroutine(HomeCor()); }

void GameResultSceneController::OnBtnReplayClick() { StartCoroutine(ReplayWithDelay()); }

void GameResultSceneController::PlayLeaveEffects() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  PlaySound(kGameOverSound);
  if (engine::GameObject* panel = gGameOver.get()) {
    if (auto* controller = panel->GetComponent<GameOverController>()) controller->FireConfirm();
  }
}

engine::Routine GameResultSceneController::HomeCor() {
  PlayLeaveEffects();
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  std::string sceneName = GetReturnSceneName();
  if (LevelController* level = LevelController::ins.get()) {
    // This has to come before the default test below, which would otherwise still see the old
    // event.
    if (ClearsEventOnHome(level->gameMode)) level->eventId.clear();
    if (!level->IsDefaultEventID()) {
      // The id comes from event data: only a scene this game has is loaded.
      if (engine::SceneRegistry::Has(level->eventId))
        sceneName = level->eventId;
      else
        engine::Log::Error(std::string(kUnknownEventScene) + level->eventId);
    }
  }
  // Captures just the scene name, so the way home does not depend on this controller still
  // existing when the gate opens.
  PassAdGate([sceneName] { engine::SceneManager::LoadScene(sceneName); });
}

engine::Routine GameResultSceneController::ReplayWithDelay() {
  PlayLeaveEffects();
  // Started before the wait, so the delay doubles as loading time.
  StartLoadNextLevel();
  co_await engine::WaitForSeconds(kReplayDelaySeconds);
  ReplayLevel();
}

// Modes without a case of their own, among them StoryMode, Food and both landscape modes, return
// to SCENE_MODE_SELECT.
std::string GameResultSceneController::GetReturnSceneName() {
  switch (CurrentMode()) {
    case GameMode::FreePlay:
    case GameMode::FreePlayNoteUp: return std::string(SCENE_LEVEL_SELECT);
    case GameMode::SkipstoneFreePlay: return std::string(SCENE_LEVEL_SELECT_SKIPSTONE);
    case GameMode::FreePlayShottingGame: return std::string(SCENE_LEVEL_SELECT_SHOTTING_GAME);
    case GameMode::CharacterTest: return std::string(SCENE_LEVEL_SELECT_CHARACTER_TEST);
    case GameMode::TwoJiver: return std::string(SCENE_LEVEL_SELECT_TWO_JIVER);
    case GameMode::CharacterTestV2: return std::string(SCENE_LEVEL_SELECT_CHARACTER_TEST_V2);
    default: return std::string(SCENE_MODE_SELECT);
  }
}

// --- the ad gate -----------------------------------------------------------------

void GameResultSceneController::PassAdGate(std::function<void()> go) {
  LevelController* level = LevelController::ins.get();
  AdsManager::ThenAfterInterstitial(level && level->IsStoryMode(), std::move(go));
}

// After cloning, these references must point at the clone's objects and not the source's. A new
// engine::Ref member needs its own line here.
void GameResultSceneController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(gGameResult);
  map.Remap(gGameOver);
  map.Remap(gWeekClear);
  map.Remap(itemBoostUseAutoPopup);
  map.Remap(itemGhostTappingBoostUseAutoPopup);
  map.Remap(itemLuckyStarBoostUseAutoPopup);
}
