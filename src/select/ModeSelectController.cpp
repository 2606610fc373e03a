/*
 * Turns presses on the mode screen into a stored mode and a scene change or a game start. Plain
 * mode buttons run through SelectModeAndLoad, while food, story and try presses lead to
 * StartGameCor, which runs the scene flow's EnterGameCor. A try week then stays pending until an
 * ad callback either loads the game scene or gives the screen back. StayOnScreen and
 * OnTryWeekNotRewarded clear both guards, isSelecting and isChangingScene, so that a new start can
 * pass.
 */
#include "select/ModeSelectController.h"

#include <utility>

#include "achievements/AchievementCenterController.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "media/AudioManager2.h"
#include "modes/story/WeekSelect.h"
#include "online/AnalyticsHub.h"
#include "online/FrcUpdt.h"
#include "online/NetworkConnectionStatus.h"
#include "select/SelectMode.h"
#include "ui/ToastManager.h"

namespace {

// Without an audio manager this and PlayConfirm do nothing, and the start goes ahead silently.
void StopMusic() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void PlayConfirm() {
  if (AudioManager2* audio = AudioManager2::Instance())
    audio->PlaySFX(std::string(SceneController::kConfirmSound), "", -1);
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------

void ModeSelectController::Awake() {
  SceneController::Awake();
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
}

void ModeSelectController::Start() {
  SceneController::Start();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  engine::GameObject::NewUI("FrcUpdt")->AddComponent<FrcUpdt>();
  // Tested after the base Start, which may have reopened a story sub-screen and set its mode;
  // setting StoryMode regardless would overwrite a restored StoryModeNoteUp.
  if (subScreen.empty()) {
    if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::StoryMode);
  }
  // A value of 0 or below hides the button.
  if (engine::GameObject* button = gCharacterButton.get()) button->SetActive(GameConstants::ISSHCHSELEC > 0);
}

void ModeSelectController::OpenSubScreen(const std::string& name) {
  SceneController::OpenSubScreen(name);
  // From here on the code reads subScreen, not name, so it follows what the base step really
  // opened.
  if (subScreen.empty()) return;
  if (AchievementCenterController* panel = achievement.get()) panel->Hide();
  GameMode mode;
  if (subScreen == SUBSCENE_STORY_MODE) {
    mode = GameMode::StoryMode;
  } else if (subScreen == SUBSCENE_STORY_MODE_NOTE_UP) {
    mode = GameMode::StoryModeNoteUp;
  } else {
    // Any other sub-screen has hidden the achievement panel by now but leaves the mode, the week
    // selector and the achievement button alone.
    return;
  }
  PlayConfirm();
  // The mode is stored before the week selector is activated, so the selector wakes with the right
  // mode in the play state.
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(mode);
  if (WeekSelect* weeks = weekSelect.get()) weeks->gameObject()->SetActive(true);
  if (engine::GameObject* button = gAchievementButton.get()) button->SetActive(false);
}

void ModeSelectController::OnClickCloseSubScreen() {
  OnCloseSubScreen();
  if (WeekSelect* weeks = weekSelect.get()) weeks->gameObject()->SetActive(false);
  if (engine::GameObject* button = gAchievementButton.get()) button->SetActive(true);
}

void ModeSelectController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  // A new Ref field of this class needs its line here too, so that a clone's references are
  // remapped with the rest.
  map.Remap(selectMode);
  map.Remap(weekSelect);
  map.Remap(gCharacterButton);
  map.Remap(gAchievementButton);
  map.Remap(achievement);
}

// --- mode buttons --------------------------------------------------------------------

bool ModeSelectController::TryBeginSelecting() {
  // After a successful LoadScene nothing here clears the flag, so the guarded buttons stay blocked
  // until the screen is gone. Only the failure paths release it.
  if (isSelecting) return false;
  isSelecting = true;
  return true;
}

Difficulty ModeSelectController::ChosenDifficulty() const {
  // The selector on this screen wins; the play state's difficulty is the fallback when no selector
  // is set.
  if (const SelectMode* selector = selectMode.get()) return selector->currentDifficultMode;
  return LevelController::CurrentDifficulty();
}

void ModeSelectController::StoreDifficulty() {
  if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = ChosenDifficulty();
}

void ModeSelectController::SendNavigation(std::string_view item) { AnalyticsHub::Instance().NavigationMenu().TrackClick(item); }

void ModeSelectController::SelectModeAndLoad(GameMode mode, std::string_view scene, std::string_view item) {
  // A refused press returns before the navigation event, so a quick double tap is counted once.
  if (!TryBeginSelecting()) return;
  StoreDifficulty();
  // Mode and difficulty are stored before the load is requested, so the song-list scene finds both
  // in place.
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(mode);
  LoadScene(std::string(scene));
  SendNavigation(item);
}

void ModeSelectController::OnClickFreePlay() {
  SelectModeAndLoad(GameMode::FreePlay, SCENE_LEVEL_SELECT, "FreePlay");
}

void ModeSelectController::OnClickFreePlayShottingGame() {
  SelectModeAndLoad(GameMode::FreePlayShottingGame, SCENE_LEVEL_SELECT_SHOTTING_GAME, "Shotting");
}

void ModeSelectController::OnClickFreePlaySkipstone() {
  SelectModeAndLoad(GameMode::SkipstoneFreePlay, SCENE_LEVEL_SELECT_SKIPSTONE, "Skipstone");
}

void ModeSelectController::OnClickFreePlayTwoJiver() {
  SelectModeAndLoad(GameMode::TwoJiver, SCENE_LEVEL_SELECT_TWO_JIVER, "TwoJiver");
}

void ModeSelectController::OnClickFreePlayLandscape() {
  SelectModeAndLoad(GameMode::FreePlayLandscape, SCENE_LEVEL_SELECT_LANDSCAPE, "FreePlayLandscape");
}

void ModeSelectController::OnClickCharacterTestV2Mode() {
  SelectModeAndLoad(GameMode::CharacterTestV2, SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, "Character test V2");
}

void ModeSelectController::OnClickCharacterTestMode() {
  // The character-test scene sets its own mode.
  if (!TryBeginSelecting()) return;
  StoreDifficulty();
  LoadScene(std::string(SCENE_LEVEL_SELECT_CHARACTER_TEST));
  SendNavigation("Character test");
}

void ModeSelectController::OnChallengeMenuClicked() {
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::Challenge);
  LoadScene(std::string(SCENE_CHALLENGE));
  SendNavigation("Challenge");
}

void ModeSelectController::OnClickStoryMode() {
  // This stays on the same scene, so isSelecting is not taken; if it were, OnClickStartStoryMode
  // would refuse the Start press that follows.
  OpenSubScreen(std::string(SUBSCENE_STORY_MODE));
  SendNavigation("StoryMode");
}

void ModeSelectController::OnClickStoryModeNoteUp() {
  OpenSubScreen(std::string(SUBSCENE_STORY_MODE_NOTE_UP));
  SendNavigation("NoteUp");
}

void ModeSelectController::OnClickEvent(const std::string& sceneName) {
  LoadScene(sceneName);
  // For the scene "EventWeek" the item sent is "OnClickEvent_EventWeek".
  SendNavigation("OnClickEvent_" + sceneName);
}

void ModeSelectController::OnClickHome() { LoadScene(std::string(SCENE_HOME)); }

// --- food start ------------------------------------------------------------------------

void ModeSelectController::OnClickFoodMode() {
  if (!TryBeginSelecting()) return;
  LevelController* level = LevelController::ins.get();
  // Directly, without a rebuild: the random song comes from the list of the
  // mode chosen before.
  if (level) level->gameMode = GameMode::Food;
  // Another scene change is under way and owns the guards and the overlay.
  if (isChangingScene) return;
  StopMusic();
  PlayConfirm();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  SendNavigation("Food Mode");
  // A missing play state gives a null song and takes the same way out as an empty list.
  std::shared_ptr<Song> song = level ? level->SetRandomSong() : nullptr;
  if (!song) {
    // The overlay is running and isSelecting is set by now, so a bare return would leave the
    // screen covered and its guarded buttons blocked.
    StayOnScreen("the current song list is empty, so the food mode has no song to play");
    return;
  }
  StartCoroutine(StartGameCor(std::move(song), GameMode::Food, ChosenDifficulty(), false, true, {}));
}

// --- story start and try week --------------------------------------------------------

void ModeSelectController::OnClickStartStoryMode() {
  // Only tested here. StartStoryMode sets the flag after the network check, so an unreachable
  // network leaves no guard to undo.
  if (isSelecting) return;
  const LevelController* level = LevelController::ins.get();
  // The week is checked against the mode that the open sub-screen stored. A locked week makes the
  // press do nothing.
  if (!level || !level->IsWeekUnlocked(level->gameMode, level->currentWeek)) return;
  CheckNetworkAndStartStoryMode(false, true, {});
}

void ModeSelectController::OnClickTryWeekWithAds() {
  StopMusic();
  engine::Ref<ModeSelectController> self(this);
  // Passing false for isAllowActiveScene and a callback lets the scene flow get ready and then
  // hand over to the ad, whose outcome decides whether the week is played.
  CheckNetworkAndStartStoryMode(true, false, [self] {
    if (ModeSelectController* screen = self.get()) screen->ShowTryWeekAd();
  });
  SendNavigation("Try week");
}

void ModeSelectController::CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene,
                                                         std::function<void()> onLoadedSceneCb) {
  // Only the value 1 asks for the check; any other value starts at once.
  if (GameConstants::networkCheckBeforePlay == 1) {
    engine::Ref<ModeSelectController> self(this);
    NetworkConnectionStatus::Check(
        [self, isTryWeek, isAllowActiveScene, cb = std::move(onLoadedSceneCb)](bool reachable) mutable {
          ModeSelectController* screen = self.get();
          if (!screen) return;
          if (!reachable) {
            ShowToast(kNetworkFailToast);
            return;
          }
          // Moving cb out needs the lambda to be mutable, and it makes the answer good for one
          // call.
          screen->StartStoryMode(isTryWeek, isAllowActiveScene, std::move(cb));
        });
  } else {
    StartStoryMode(isTryWeek, isAllowActiveScene, std::move(onLoadedSceneCb));
  }
  // Sent without waiting for the network answer. A try press therefore sends "Story mode" first
  // and "Try week" after it.
  SendNavigation("Story mode");
}

void ModeSelectController::StartStoryMode(bool isTryWeek, bool isAllowActiveScene,
                                          std::function<void()> onLoadedSceneCb) {
  // Another start (a try waiting for its ad, a scene change) is under way and
  // owns the guards and the overlay.
  if (isChangingScene) return;
  StopMusic();
  PlayConfirm();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  // Set here because neither caller has done so. Every later exit that does not start the
  // coroutine must go through StayOnScreen, which clears it and ends the overlay.
  isSelecting = true;
  const LevelController* level = LevelController::ins.get();
  if (!level) {
    StayOnScreen("there is no play state to start the week in");
    return;
  }
  LevelController::SongList songs = level->GetWeekSong(level->currentWeek);
  // Only the week's first song is handed on, so a null first entry counts as an empty week.
  if (songs.empty() || !songs.front()) {
    StayOnScreen("week " + std::to_string(level->currentWeek) + " has no songs");
    return;
  }
  // The mode comes from the play state, where OpenSubScreen stored StoryMode or StoryModeNoteUp.
  StartCoroutine(StartGameCor(songs.front(), level->gameMode, ChosenDifficulty(), isTryWeek, isAllowActiveScene,
                              std::move(onLoadedSceneCb)));
}

void ModeSelectController::ShowTryWeekAd() {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    engine::Log::Warning("ModeSelectController: no AdsManager; the week cannot be tried");
    OnTryWeekNotRewarded(kNoAdsToast);
    return;
  }
  engine::Ref<ModeSelectController> self(this);
  // The three callbacks are, in order, reward earned, no ad available and ad skipped. The last two
  // differ only in their toast.
  ads->ShowRewardedAd(
      [self] {
        if (ModeSelectController* screen = self.get()) screen->OnTryWeekRewarded();
      },
      [self] {
        if (ModeSelectController* screen = self.get()) screen->OnTryWeekNotRewarded(kNoAdsToast);
      },
      [self] {
        if (ModeSelectController* screen = self.get()) screen->OnTryWeekNotRewarded(kSkipAdsToast);
      },
      true);
}

void ModeSelectController::OnTryWeekRewarded() {
  // Keeps the guarded buttons blocked while the game scene loads.
  isSelecting = true;
  const LevelController* level = LevelController::ins.get();
  const bool noteUp = level && level->gameMode == GameMode::StoryModeNoteUp;
  const int week = level ? level->currentWeek : 0;
  // Note-up week 2 is tracked as "WeekSelect:NoteUpTryWeek:2"; without a play state the event is
  // "WeekSelect:TryWeek:0".
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(
      std::string(noteUp ? kNoteUpTryWeekEvent : kTryWeekEvent) + std::to_string(week));
  // Straight to the game scene: no orientation step, no ad gate.
  const std::string scene = LevelController::GetSceneGameName();
  // The load is asked for its state right after the request, which catches one that failed at
  // once.
  if (engine::SceneManager::LoadSceneAsync(scene)->failed())
    StayOnScreen("the game scene '" + scene + "' could not be loaded");
}

void ModeSelectController::OnTryWeekNotRewarded(std::string_view toast) {
  isSelecting = false;
  // The try run left this set while it waited for the ad. If it stayed set, StartStoryMode and
  // OnClickFoodMode would return early on every later press.
  isChangingScene = false;
  EndLoadingOverlay();
  ShowToast(toast);
}

// The parameters are taken by value because the coroutine can outlive the call that started it; a
// reference to the caller's song or callback could dangle after the first wait.
engine::Routine ModeSelectController::StartGameCor(std::shared_ptr<Song> song, GameMode mode, Difficulty difficulty,
                                                   bool isTryWeek, bool isAllowActiveScene,
                                                   std::function<void()> onLoadedSceneCb) {
  // Another start is under way; it owns the guards.
  if (isChangingScene) co_return;
  co_await EnterGameCor(std::move(song), mode, difficulty, isTryWeek, isAllowActiveScene, std::move(onLoadedSceneCb));
  // A run that went ahead leaves isChangingScene set (the scene is changing,
  // or a try waits for its ad). A cleared one failed after the scene flow
  // reported it (an unknown game scene, or a download failure on its way
  // home); the buttons work again.
  if (!isChangingScene) isSelecting = false;
}

// --- failure paths ---------------------------------------------------------------------

void ModeSelectController::StayOnScreen(const std::string& cause) {
  // With the cause "week 3 has no songs" the log reads "ModeSelectController: cannot start the
  // game: week 3 has no songs; staying on 'ModeSelect2'". Callers must start nothing afterwards,
  // since both guards are open again.
  engine::Log::Error("ModeSelectController: cannot start the game: " + cause + "; staying on '" +
                     engine::SceneManager::activeSceneName() + "'");
  EndLoadingOverlay();
  isSelecting = false;
  isChangingScene = false;
}

void ModeSelectController::EndLoadingOverlay() {
  SceneLoading* overlay = SceneLoading::Instance();
  // The failure paths can arrive when no loading is shown, so EndLoading is called only on an
  // overlay that is running.
  if (overlay && overlay->isLoading()) overlay->EndLoading();
}

