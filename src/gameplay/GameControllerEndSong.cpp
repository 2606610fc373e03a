// GameController: the end of a song, the result record and its hand-over
// to the result scene, the coin bonus, and moving to the next, previous or
// same song.
#include <string>

#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/WallClock.h"
#include "gameplay/EndingSequence.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "hud/TutorialDialogTemplates.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "util/TextUtil.h"

namespace {

// Carries a game from the end of its song to the result scene or on to another song. EndSong
// pauses the music, gives the score to the level and plays the ending animations when they can be
// prepared; FinishSong follows and leads to GoToResultScreen, directly in story mode and through
// the interstitial gate otherwise. EndGame fills the shared resultRecord and the DataTransaction
// hand-over before the result scene is requested. For moving between songs, LevelController picks
// the song and a coroutine enters it, with GoToHome as the way out when there is none.
constexpr std::string_view kResultLinePrefix = "Game result: ";
constexpr std::string_view kPushFinishedLinePrefix = "PushFinishedGameActivity: ";

std::string_view ResultName(ChallengeResult result) {
  switch (result) {
    case ChallengeResult::WIN: return "WIN";
    case ChallengeResult::LOSE: return "LOSE";
    case ChallengeResult::CHALLENGE_BROKEN: return "CHALLENGE_BROKEN";
  }
  return "UNKNOWN";
}

}  // namespace

// --- end of song -----------------------------------------------------------------

void GameController::EndSong() {
  SetGameState(GameState::PRE_GAME_OVER);
  if (musicController) musicController->PauseMusic();
  if (LevelController* level = LevelController::ins.get()) {
    level->EndSong();
    level->AddScore(score);
  }
  FocusCharacter(nullptr);
  // Without a stage, or when Prepare declines, FinishSong runs at once; otherwise it is left to
  // the callback in PlayEndAnimations, so a new exit path here must also reach FinishSong or the
  // game stays in PRE_GAME_OVER.
  if (!mapData || !EndingSequence::Prepare(*this, TutorialDialogTemplates::kWinPath, mapData->listEndAnimation)) {
    FinishSong();
    return;
  }
  animationRoutine = StartCoroutine(PlayEndAnimations());
}

engine::Routine GameController::PlayEndAnimations() {
  engine::Ref<GameController> self(this);
  // Not a coroutine itself: it returns the routine that Play builds. The callback tests its
  // reference because the controller may be gone by the time the animations end.
  return EndingSequence::Play(self, [self] {
    if (self) self->FinishSong();
  });
}

void GameController::FinishSong() {
  AudioManager2* audio = AudioManager2::Instance();
  if (audio) audio->StopBGM();
  isStartAllowed = true;
  // The stage's track starts only after StopBGM, so the stop cannot silence it.
  if (audio && mapData && mapData->musicInst) audio->PlayBGMusic(mapData->musicInst, true);
  GameplayModifiers::ClearAll();
  InterstitialGate::ShowBanner();
  engine::Ref<GameController> self(this);
  // The gate may call this later, so it holds a checked reference instead of a bare this.
  auto toResult = [self] {
    if (self) self->GoToWinResult();
  };
  if (LevelController::ins && LevelController::ins->IsStoryMode()) {
    toResult();
    return;
  }
  InterstitialGate::Then("FinishSong", toResult);
}

void GameController::GoToWinResult() { GoToResultScreen(ChallengeResult::WIN); }

void GameController::GoToResultScreen(ChallengeResult result) {
  // The end of a tutorial goes home before EndGame is reached, so it writes no result, pays no
  // coins and unlocks no week.
  if (isTutorialEnding) {
    LoadScene(std::string(SCENE_HOME));
    return;
  }
  if (result == ChallengeResult::WIN)
    if (LevelController* level = LevelController::ins.get()) level->UnlockNextEventWeek();
  EndGame(result);
  LoadScene(std::string(SCENE_GAME_RESULT));
}

// --- the record and the hand-over --------------------------------------------------

void GameController::EndGame(ChallengeResult result) {
  // UpdateResultRecord does not touch the win flag, so each caller has to settle it: here it
  // follows the result, PostGameRecord forces it to false, and PushFinishedRecord keeps the value
  // already stored.
  UpdateResultRecord();
  resultRecord->SetIsWin(result == ChallengeResult::WIN);
  const float accuracy = GetAccuracy();
  const int topPercent = GetTopPercent();
  if (DataTransaction* handOver = DataTransaction::Instance()) {
    handOver->perfectCount = perfectCount;
    handOver->goodCount = goodCount;
    handOver->coolCount = coolCount;
    handOver->badCount = badCount;
    handOver->missCount = missCount;
    handOver->gameAccuracy = accuracy;
    handOver->topPercent = topPercent;
    handOver->matchRecorder = resultRecord;
    handOver->gameResult = result;
  }
  SetCoinBonus(result);
  // One line per game, so the log tells how it ended.
  engine::Log::Info(std::string(kResultLinePrefix) + std::string(ResultName(result)) + " perfect " +
                    std::to_string(perfectCount) + " good " + std::to_string(goodCount) + " cool " +
                    std::to_string(coolCount) + " bad " + std::to_string(badCount) + " miss " +
                    std::to_string(missCount) + " score " + std::to_string(score) + " accuracy " +
                    TextUtil::ShortestText(accuracy) + " top " + std::to_string(topPercent));
}

void GameController::UpdateResultRecord() {
  LevelController* level = LevelController::ins.get();
  // Without a level the mode and week flags keep their earlier values, while the counts, score and
  // date are still refreshed.
  if (level) {
    resultRecord->SetGameMode(level->gameMode);
    resultRecord->SetIsClearWeek(level->IsClearWeek());
    resultRecord->SetIsTryWeek(level->IsTryWeek());
  }
  resultRecord->SetMissCount(missCount);
  resultRecord->SetAccuracy(GetAccuracy());
  resultRecord->SetScore(score);
  resultRecord->SetCoolCount(coolCount);
  resultRecord->SetGoodCount(goodCount);
  resultRecord->SetPerfectCount(perfectCount);
  resultRecord->SetTopPercent(GetTopPercent());
  resultRecord->SetDate(engine::WallClock::LocalNow());
}

void GameController::SetCoinBonus(ChallengeResult result) {
  if (GameConstants::IS_COIN_SYSTEM_ENABLED == 0) return;
  DataTransaction* handOver = DataTransaction::Instance();
  // Bot play earns nothing, and the hand-over is set to 0 so that no bonus from an earlier game is
  // left in it.
  if (LevelController::ins && LevelController::ins->isBotPlay) {
    if (handOver) handOver->coinBonus = 0;
    return;
  }
  // The amount is worked out once, so the number handed over equals the number credited. The
  // player is paid even when there is no hand-over object.
  const int coins = GetCoinBonus(result);
  if (handOver) handOver->coinBonus = coins;
  PlayerDataPrefs::AddCoin(coins);
}

int GameController::GetCoinBonus(ChallengeResult result) { return SongCoinBonus(result, GameConstants::NCOINBES); }

// A song bonus of -1 means unset and is replaced by unsetBonus, while 0 is a real value and stays.
// With an unsetBonus of 50, a win on a song that returns -1 pays 50, one that returns 0 pays 0,
// and any result other than a win pays 0.
int GameController::SongCoinBonus(ChallengeResult result, int unsetBonus) {
  if (result != ChallengeResult::WIN) return 0;
  auto song = LevelController::ins ? LevelController::ins->GetCurrentSong() : nullptr;
  if (!song) return 0;
  const int bonus = song->GetCoinBonus(LevelController::CurrentDifficulty());
  return bonus == -1 ? unsetBonus : bonus;
}

void GameController::PostGameRecord() {
  UpdateResultRecord();
  resultRecord->SetIsWin(false);
  if (GameActivityCenter* center = GameActivityCenter::Instance())
    center->PushActivity(std::make_shared<GameRecordActivity>(resultRecord));
}

// Pushes the record as it stands; PushFinishedRecord is the variant that refreshes it first.
void GameController::PushFinishedGameActivity() {
  engine::Log::Info(std::string(kPushFinishedLinePrefix) + resultRecord->ToString());
  if (GameActivityCenter* center = GameActivityCenter::Instance())
    center->PushActivity(std::make_shared<SongFinishedActivity>(resultRecord));
}

void GameController::PushFinishedRecord() {
  UpdateResultRecord();
  PushFinishedGameActivity();
}

// --- next, previous and same song -----------------------------------------------------

void GameController::NextLevel() { GoToNextLevel(&LevelController::NextSong); }

// The step is a LevelController member that chooses the song, which lets the ordinary advance and
// the one after a cleared week share everything else.
void GameController::GoToNextLevel(std::shared_ptr<Song> (LevelController::*step)()) {
  SetGameState(GameState::PRE_GAME_OVER);
  LogProgressionComplete();
  LevelController* level = LevelController::ins.get();
  std::shared_ptr<Song> song = level ? (level->*step)() : nullptr;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kConfirmSound), "", -1);
  // A missing level also gives a null song, so past this point level is known to be set and is
  // used without a check.
  if (!song) {
    GoToHome();
    return;
  }
  GameMode mode = level->gameMode;
  // A song not yet unlocked for note-up is entered in plain free play. This has to come before the
  // unlock and the coroutine start, since both use the adjusted mode.
  if (mode == GameMode::FreePlayNoteUp && !song->IsNoteUpUnlocked(GameMode::FreePlay)) mode = GameMode::FreePlay;
  if (level->CanUnlockSong()) PlayerDataPrefs::SetSongUnlocked(mode, song->id, 1);
  if (level->IsStoryMode()) {
    StartCoroutine(EnterNextLevelCor(song, mode, level->gameDifficultMode, level->IsTryWeek()));
  } else {
    StartCoroutine(EnterGameCor(song, mode, level->gameDifficultMode, false, true, nullptr));
  }
}

void GameController::OnBtnNextClick() {
  // A cleared week shows its own screen instead of advancing; OnBtnClearWeekClick then clears the
  // week and moves on. Without a gameUI the ordinary advance is taken.
  if (LevelController::ins && LevelController::ins->IsClearWeek() && gameUI) {
    gameUI->ShowWeekClearScreen();
    return;
  }
  NextLevel();
}

void GameController::OnBtnClearWeekClick() {
  if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
  GoToNextLevel(&LevelController::NextSongAfterWeek);
}

void GameController::StartLoadNextLevel() {
  // Only one load may be pending, so a repeated call does nothing. The scene loads in the
  // background but stays inactive until activation is allowed, which NextLevelCorFinish asks for.
  if (sceneLoadOperation) return;
  sceneLoadOperation = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
  sceneLoadOperation->allowSceneActivation = false;
}

void GameController::NextLevelCorFinish() { AllowSceneActivation(); }

void GameController::PreviousLevel() {
  StartLoadNextLevel();
  SetGameState(GameState::PRE_GAME_OVER);
  LevelController* level = LevelController::ins.get();
  // The score goes to the level before PreviousSong changes the song; ReplayLevel adds no score.
  if (level) level->AddScore(score);
  if (level && level->PreviousSong()) {
    StartCoroutine(LeaveWithAds());
  } else {
    GoToHome();
  }
}

void GameController::ReplayLevel() {
  SetGameState(GameState::PRE_GAME_OVER);
  LevelController* level = LevelController::ins.get();
  if (level && level->ReplaySong()) {
    StartCoroutine(LeaveWithAds());
  } else {
    GoToHome();
  }
}

// Unlike ReplayLevel, this asks the level for no song and starts no leaving coroutine. The reset
// comes before the music controller is told it can start, so a new run does not begin on the old
// state.
void GameController::replay() {
  ResetGame();
  if (musicController) musicController->SetCanStartGame(true);
}
