// GameController: data, states and the frame loop.
#include "gameplay/GameController.h"

#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/ScreenKind.h"
#include "chart/ChartGameHooks.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/anim/Animator.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Dialog.h"
#include "gameplay/InGameAnimationControl.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/RunningGame.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/AudioManager2.h"
#include "media/YoutubeVideoPlayer.h"
#include "gameplay/SceneGlyphs.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"
#include "ui/ImageAnimate.h"
#include "util/SafeFileId.h"

namespace {
// The flag exists for its initialiser, which registers the reset during static initialisation
// without anyone having to call it.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameController::ResetStatics(); });
  return true;
}();

// Charts reach the running game through these; each call looks the game up
// anew, so they hold nothing of the controller that set them.
void FillChartGameHooks() {
  ChartGameHooks& hooks = ChartGameHooks::Current();
  // The first hook stands for both: once it is set, later controllers leave the hooks as they are.
  if (hooks.runningScrollSpeed) return;
  // An empty optional tells the caller that no game is running, which a speed of 0 could not.
  hooks.runningScrollSpeed = []() -> std::optional<float> {
    if (GameController* game = RunningGame()) return game->boxSpeed;
    return std::nullopt;
  };
  hooks.sendRunningGameHome = [] {
    if (GameController* game = RunningGame()) game->LoadScene(std::string(SceneController::SCENE_HOME));
  };
}

// The settings screen moved the tap area: the scene's game (not the note-up
// one) takes the new position at once and shifts its notes with it.
void FollowTapAreaPosition(std::optional<float> shift) {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  // With notes travelling upwards the tap area sits on a fixed line, so the setting has nothing to
  // move.
  if (!game || game->IsHasNoteDownToUp()) return;
  // The new setting has to be read before the move, which would otherwise head for the old
  // offsets.
  game->LoadConfig();
  game->UpdateTapAreaPosition(SettingController::kTapAreaMoveSeconds);
  if (shift) game->UpdateBoxPosition(*shift);
}
}  // namespace

// The values here are the ones a new world starts with. A new static switch or tunable of the
// controller needs a line here, or its value carries over into the next world.
void GameController::ResetStatics() {
  THIS = engine::Ref<GameController>();
  notDie = false;
  SCORE_TOUCHED_PERFECT = 3;
  SCORE_TOUCHED_GOOD = 2;
  SCORE_TOUCHED_COOL = 1;
  debugRandomCharacter = false;
  debugCharacterIndex = 0;
  forcedStage = nullptr;
}

std::string_view GameController::GameStateName(GameState state) {
  switch (state) {
    case GameState::PREPARING: return "PREPARING";
    case GameState::PLAYING: return "PLAYING";
    case GameState::PAUSE: return "PAUSE";
    case GameState::GAME_OVER: return "GAME_OVER";
    case GameState::PRE_GAME_OVER: return "PRE_GAME_OVER";
    case GameState::PAUSE_TUTORIAL: return "PAUSE_TUTORIAL";
  }
  return "UNKNOWN";
}

void GameController::SetGameState(GameState state) {
  // Setting the current state again writes no log line and prepares no glyphs.
  if (state == gameState_) return;
  engine::Log::Info(std::string(kStateLinePrefix) + std::string(GameStateName(gameState_)) + " -> " +
                    std::string(GameStateName(state)));
  gameState_ = state;
  // A mode's HUD may make texts after the song's preload (scores, combos,
  // the pools it fills as it builds): their glyphs too are made before the
  // first played frame draws them.
  if (state == GameState::PLAYING && !glyphsPreparedForPlay_) {
    // Set once per controller, so resuming from a pause does not repeat the glyph work.
    glyphsPreparedForPlay_ = true;
    SceneGlyphs::PrepareScene();
  }
}

void GameController::Awake() {
  SceneController::Awake();
  THIS = engine::Ref<GameController>(this);
  FillChartGameHooks();
  followTapArea_.Set(SettingController::onTapAreaPositionChange, FollowTapAreaPosition);
  editorKeysOn_.Set(AdsManager::editorKeysOn, [] { return GameConstants::isDeveloperMode; });
}

// PLAYING runs the clocks, notes and focus and then takes touches; PAUSE_TUTORIAL takes touches
// while the clocks stand still; in the other states nothing runs after the editor keys.
void GameController::Update() {
  HandleEditorKeys();
  if (gameState_ == GameState::PLAYING) {
    const float dt = engine::Time::deltaTime();
    currentTimeMusic += dt;
    focusTimer += dt;
    // currentTimeMusic also counts the wait before the start, while timeMoved and the scrolling
    // only begin once that wait is over.
    if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
      timeMoved = timeMovedSum_.Add(timeMoved, dt);
      scrolledSincePlaying_ += dt;
      // The horizon comes first because it is worked out from the times just advanced and spawning
      // relies on it; boxes spawned in this frame are then moved with the others.
      SetSpawnHorizon();
      GenerateNote();
      MoveBoxes();
      if (musicController && musicController->CheckEndSong()) EndSong();
    }
    if (focusTimer > focusInterval && mapData) {
      // The focus alternates: from the player it goes to the opponent, and from anyone else, or
      // from nobody, to the player.
      const bool onPlayer = focusedCharacter && focusedCharacter == mapData->myPlayer;
      FocusCharacter(onPlayer ? mapData->opPlayer.get() : mapData->myPlayer.get());
    }
    // The state is read again because the steps above can change it, EndSong for one; a game that
    // has just ended takes no more touches.
    if (gameState_ != GameState::PLAYING && gameState_ != GameState::PAUSE_TUTORIAL) return;
  } else if (gameState_ != GameState::PAUSE_TUTORIAL) {
    return;
  }
  if (canTouchedNote) HandleTouch();
  CheckAndUpdateTapAreaButtonGroup();
}

void GameController::SetSpawnHorizon() {
  const float musicTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
  // Until the first start's music has begun the notes travel by scrolled
  // time alone; measuring from the standing music time keeps a song with a
  // start time on time (its skip already moved timeMoved past timeMoving).
  if (!firstMusicStarted_) {
    spawnHorizon = musicTime + scrolledSincePlaying_;
  } else {
    // With timeMoving 2, a timeMoved of 1.5 gives 1.5. Later, with timeMoved 10 and the music at
    // 8.1, it gives 10.1: past the lead-in the music clock decides, so summed frame times cannot
    // drift away from the song.
    spawnHorizon = timeMoved < timeMoving ? timeMoved : musicTime + timeMoving;
  }
}

void GameController::LateUpdate() {
  if (gameState_ == GameState::PLAYING || gameState_ == GameState::PAUSE_TUTORIAL) UpdateFocusObject();
}

void GameController::HandleEditorKeys() {
  if (!GameConstants::isDeveloperMode) return;
  using engine::Input;
  using engine::KeyCode;
  // P writes the state directly instead of going through PauseGame or ResumeGame, and from any
  // state other than PLAYING it goes to PLAYING.
  if (Input::GetKeyDown(KeyCode::P))
    SetGameState(gameState_ == GameState::PLAYING ? GameState::PAUSE : GameState::PLAYING);
  if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::RightArrow)) NextLevel();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousLevel();
  if (Input::GetKeyDown(KeyCode::R)) ReloadLevelWithAds();
  if (Input::GetKeyDown(KeyCode::S)) DebugSwapCharacter();
  if (Input::GetKeyDown(KeyCode::C)) DebugChangeCharacter();
  if (Input::GetKeyDown(KeyCode::E)) EndSong();
  if (Input::GetKeyDown(KeyCode::D)) opNoteSameWithPlayer = !opNoteSameWithPlayer;
  if (Input::GetKeyDown(KeyCode::B)) InterstitialGate::ShowBanner();
}

void GameController::ReloadLevelWithAds() {
  // The load has to be started first, as the routine then lets that held load activate.
  StartLoadNextLevel();
  StartCoroutine(LeaveWithAds());
}

// A null box still counts as passed, but not as one of the player's.
void GameController::countBoxPass(BoxBase* box) { countBoxPass(box && !box->isOpponent); }

void GameController::countBoxPass(bool isPlayer) {
  ++passedBoxCount;
  // The player's count is a part of the total, so it never grows without it.
  if (isPlayer) ++passedPlayerBoxCount;
}

// A record must be held by the time this is called; SetResultRecord keeps an empty pointer from
// replacing it.
const GameResultRecord& GameController::GetResultRecord() { return *resultRecord; }

void GameController::SetResultRecord(std::shared_ptr<GameResultRecord> record) {
  if (record) resultRecord = std::move(record);
}

std::shared_ptr<GameResultRecord> GameController::CreateResultRecord(const std::string& songId, int week,
                                                                    const std::string& weekId, Difficulty difficulty) {
  // A mode that overrides this can make its own record kind and still fill the common part through
  // FillNewRecord.
  auto record = std::make_shared<GameResultRecord>();
  FillNewRecord(*record, songId, week, weekId, difficulty);
  return record;
}

void GameController::FillNewRecord(GameResultRecord& record, const std::string& songId, int week,
                                   const std::string& weekId, Difficulty difficulty) {
  record.SetSongId(songId);
  record.SetWeek(week);
  record.SetWeekId(weekId);
  record.SetDifficulty(difficulty);
  // Without a play state the record keeps its own defaults for mode and try-week.
  if (LevelController::ins) {
    record.SetGameMode(LevelController::ins->gameMode);
    record.SetIsTryWeek(LevelController::ins->isTryWeek);
  }
}

void GameController::OnApplicationPause(bool paused) {
  const bool onGameScreen = GameStatic::ins && GameStatic::ins->currentScreen == ScreenKind::GAME_SCREEN;
  if (!onGameScreen) return;
  if (paused) {
    if (gameState_ == GameState::PLAYING) PauseGame();
    return;
  }
  // Only PAUSE is resumed, so coming back during a tutorial pause or after a lost game changes
  // nothing.
  if (gameState_ != GameState::PAUSE) return;
  // The player's own pause (its panel open, time frozen) lasts until the
  // panel's resume; resuming here would count down under the panel on
  // frozen time.
  if (gameUI && gameUI->IsPausePanelOpen()) return;
  ResumeGame();
  if (streamVideoPlayer && streamVideoPlayer->gameObject()->activeInHierarchy()) streamVideoPlayer->Play();
}

void GameController::ReloadScene() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

// The reference is taken by value because the routine outlives the call, and it is tested again
// after waits since the object may be destroyed meanwhile. The component tests run in order and
// the first match decides: an object with both an animator and a dialogue is treated as an
// animator.
engine::Routine GameController::RunAnimation(engine::Ref<engine::GameObject> animation) {
  if (!animation) co_return;
  InGameAnimationControl& control = InGameAnimationControl::On(*animation);
  if (control.isPlayed) co_return;
  // Marked before the first wait, so a second call returns at once even while the first is still
  // playing.
  control.isPlayed = true;

  if (auto* animator = animation->GetComponent<engine::Animator>()) {
    animation->SetActive(true);
    // A 3 second clip at speed 1.5 is waited for 2 seconds. Without a controller, a first clip or
    // a speed above 0 the wait stays 0, which also avoids dividing by zero.
    float seconds = 0;
    if (const auto& controller = animator->runtimeAnimatorController()) {
      const auto& clips = controller->animationClips();
      const float speed = animator->GetCurrentAnimatorStateInfo(0).speed;
      if (!clips.empty() && clips.front() && speed > 0) seconds = clips.front()->length() / speed;
    }
    co_await engine::WaitForSeconds(seconds);
    if (animation) animation->SetActive(false);
    co_return;
  }
  if (auto* dialog = animation->GetComponent<Dialog>()) {
    // A chosen map "abc" on a stage that allows the change gives "maps/abcDialogue"; with
    // "default-map", no choice or a stage that forbids it, the song's id is used.
    const bool custom =
        !customMapId.empty() && customMapId != "default-map" && mapData && mapData->isAllowChangeCharacter;
    const std::string id = custom ? customMapId : songID;
    // A stored or downloaded id names a path only when it is safe.
    const std::string path = SafeFileId::IsSafe(id) ? "maps/" + id + "Dialogue" : std::string();
    animation->SetActive(true);
    // For an unsafe id the path is empty, and Load is still called with it.
    dialog->Load(path, nullptr);
    // The dialogue counts as closed when its object is switched off or destroyed. Until then this
    // routine, and a sequence awaiting it, stands still.
    co_await engine::WaitUntil([animation] { return !animation || !animation->activeSelf(); });
    co_return;
  }
  if (auto* video = animation->GetComponent<YoutubeVideoPlayer>()) {
    engine::Ref<YoutubeVideoPlayer> player(video);
    // Kept in the controller so that OnApplicationPause can start the video again when the app
    // returns.
    streamVideoPlayer = player;
    animation->SetActive(true);
    player->Preload();
    // Both flags are needed before playing: ready to start, and the seek finished. A destroyed
    // player ends the wait too, and the next line then leaves.
    co_await engine::WaitUntil([player] {
      return !player || (player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete);
    });
    if (!player || !animation) co_return;
    if (player->isYoutubeLoadError) {
      // The failed video is hidden without being played, and the kept player is let go so that a
      // return to the app does not start it.
      player->Pause();
      animation->SetActive(false);
      streamVideoPlayer = engine::Ref<YoutubeVideoPlayer>();
      co_return;
    }
    player->Play();
    co_await engine::WaitForSeconds(player->GetLength());
    // Cleared before the check below, so the controller lets go of the player even when the object
    // is already gone.
    streamVideoPlayer = engine::Ref<YoutubeVideoPlayer>();
    if (!player || !animation) co_return;
    player->Pause();
    animation->SetActive(false);
    co_return;
  }
  if (auto* video = animation->GetComponent<engine::VideoPlayer>()) {
    engine::Ref<engine::VideoPlayer> player(video);
    animation->SetActive(true);
    player->targetCamera = mainCamera;
    player->Play();
    // The end is timed from the length rather than reported by the player; the extra second leaves
    // room for a late start.
    co_await engine::WaitForSeconds(static_cast<float>(player->length()) + 1);
    if (!player || !animation) co_return;
    player->Stop();
    animation->SetActive(false);
    co_return;
  }
  // Reached by an object with none of the four components. It is already marked as played, so a
  // later call returns without logging again.
  engine::Log::Error("Co animation null hoac khong hop le");
}

// After a copy the references still name the original's objects; each is pointed at its
// counterpart here. A new reference field needs a line too, or the copy would act on the
// original's scene.
void GameController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(boxsContainer);
  map.Remap(boxSquarePrefab);
  map.Remap(boxSquareLongPrefab);
  map.Remap(touchEffectPrefab);
  // The loops take each element by reference, as the list's own entry has to be rewritten and not
  // a copy of it.
  for (auto& lane : defaulBoxPos) map.Remap(lane);
  map.Remap(mainCamera);
  map.Remap(bottom1Transform);
  map.Remap(topTransform);
  map.Remap(tTapArea);
  map.Remap(tTapArea2);
  map.Remap(gDefaultTapArea);
  map.Remap(perfectArea);
  map.Remap(defaultTextScoreBonusEffect);
  map.Remap(background);
  map.Remap(healthBar);
  map.Remap(gameUI);
  map.Remap(gGameOver);
  map.Remap(musicController);
  for (auto& effect : listTouchEffect) map.Remap(effect);
  for (auto& effect : listNoteTargetEffect) map.Remap(effect);
  map.Remap(mapData);
  map.Remap(streamVideoPlayer);
  map.Remap(lastBox);
  // The kept focus move moves the original's stage: a copy makes its own.
  focusMove_ = {};
  // Cleared together with the tween, since the two describe one move: the tween and the stage it
  // was made for.
  focusMoveStage_ = {};
  map.Remap(lastBoxTransform);
  for (auto& box : laneLastBox) map.Remap(box);
  for (auto& box : touchList) map.Remap(box);
  map.Remap(touchedBoxObject);
  for (auto& object : preventTouchDownObjects) map.Remap(object);
  for (auto& object : preventTouchUpObjects) map.Remap(object);
  for (auto& object : currentAnimations) map.Remap(object);
  map.Remap(focusedCharacter);
  map.Remap(focusObject);
}
