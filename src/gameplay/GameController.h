#pragma once
// GameController: the controller of a game scene and the base of every
// mode's game controller (a SceneController). It owns the game's state
// machine, the frame loop, the note boxes and their pools, the counters of
// the running game and the settings the stage and the tunables give for
// this song and difficulty. `THIS` is the running controller.
//
// What it holds (scene parts, pools, clock, counters, settings, input and
// camera state, tunables) is declared in its base, GameControllerState.h;
// this header declares what it does. Its virtual operations are the hooks
// of the mode controllers and are declared in their fixed slot order.
//
// Bodies by concern: GameController.cpp (data, states, frame loop),
// GameControllerSetup.cpp (set-up, tap area, health bar, layout),
// GameControllerSongLoad.cpp (the song's loading, stage by stage), GameControllerStart.cpp
// (start animations, countdown and delayed start, intro zoom, beat ticks,
// the first music start), GameControllerCharacters.cpp (the player,
// opponent and companion characters), GameControllerStageLoaders.cpp
// (stages from a bundle file or a download), GameControllerSpawning.cpp
// (spawning and scrolling), GameControllerSpeed.cpp (speed, time skips,
// pools), GameControllerCamera.cpp (camera focus, zoom and object follow),
// GameControllerChartEvents.cpp, GameControllerShake.cpp and
// GameControllerAnimationSkip.cpp (chart events, shakes, skipping),
// GameControllerInput.cpp, GameControllerHitArea.cpp,
// GameControllerLaneFeedback.cpp and GameControllerTapArea.cpp (touch input,
// hit tests, lane feedback, tap areas), GameControllerTapButtons.cpp
// (tap-button groups), GameControllerJudging.cpp (rating, hits, holds,
// releases, the hit line), GameControllerFeedback.cpp (rating popups and
// touch effects), GameControllerScoring.cpp (score, combo, counters,
// percents), GameControllerHealth.cpp (health, misses, damage),
// GameControllerPause.cpp (pause, losing, revival, leaving) and
// GameControllerEndSong.cpp (end of song, result hand-over, next level).
//
// Decisions:
// - Every change of `gameState` goes through SetGameState, which writes the
//   info line "GameController: state <OLD> -> <NEW>".
// - A developer run (GameConstants::isDeveloperMode, `--developer`) is the
//   game's editor: the editor keys of the frame loop act in it and in no
//   other run.
// - The held load of the next level is SceneController::sceneLoadOperation
//   and its activation the inherited AllowSceneActivation(); the scene
//   flow's ad gate AllowActiveScene is not overridden here.
// - Frame time is integrated without a clamp: a clamp would shift spawned
//   boxes against the music.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "achievements/ChallengeResult.h"
#include "achievements/GameResultRecord.h"
#include "app/Difficulty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/CharacterRole.h"
#include "gameplay/GameControllerState.h"
#include "hud/HitRating.h"

namespace engine {
class Template;
}
class BoxBase;
class BoxBaseData;
class Character;
class GameObjectPool;
class ImageAnimate;
class LevelData;
class MapData;
class LevelController;
class Song;
class TextScoreBonusEffect;
namespace Kovra {
struct NoteEventItem;
}

class GameController : public GameControllerState {
  ENGINE_COMPONENT(GameController)

 public:
  enum class GameState : int32_t {
    PREPARING = 0,
    PLAYING = 1,
    PAUSE = 2,
    GAME_OVER = 3,
    PRE_GAME_OVER = 4,
    PAUSE_TUTORIAL = 5,
  };
  static std::string_view GameStateName(GameState state);

  using BoxEventHandler = std::function<void(BoxBase*)>;

  static constexpr std::string_view kStateLinePrefix = "GameController: state ";

  // The running controller; reset with every world.
  static inline engine::Ref<GameController> THIS;
  // Puts THIS and the state's tunables and switches back (each world does).
  static void ResetStatics();

  // --- scoring and health (GameControllerScoring.cpp, GameControllerHealth.cpp) ---
  // The rating bonus of a note's points: PERFECT combo + SCORE_TOUCHED_PERFECT
  // - 1, GOOD SCORE_TOUCHED_GOOD, COOL SCORE_TOUCHED_COOL, anything else 0.
  int GetScoreTouchedBonus(HitRating rating) const;
  // Adds one note's points, first scaled by a lucky item's boost (truncated).
  void AddScore(int points);
  // Counts a rating decided elsewhere and shows its popup with no timing text.
  void PlayBoxTouchedEffectTextByState(HitRating rating);
  // One more of the rating's counter, one more combo, whatever the rating.
  void CountRating(HitRating rating);
  // A rating popup with the combo and `offsetText`, one sort order above the
  // last; the combo text is rebuilt into a string the controller keeps.
  void ShowRatingPopup(HitRating rating, const std::string& offsetText);
  // Percent with two decimals, truncated in single precision: accuracy of the
  // judged and missed notes (100 with none), and the PERFECT share of the
  // passed player boxes (0 with none).
  float GetAccuracy() const;
  float GetPerfectPercent() const;
  // The rank estimate: trunc(200 - 2 accuracy - perfect percent / 2) in 1..99.
  int GetTopPercent() const;
  // The same rules over any side's counts (a two-player match's sides).
  struct RatingCounts {
    int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0;
  };
  static float AccuracyOf(const RatingCounts& counts);
  static float PerfectPercentOf(int perfect, int passedBoxes);
  static int TopPercentOf(float accuracy, float perfectPercent);
  int GetScoreBonusBySpeed() const;
  int GetScoreBonusByGameSpeed() const;
  // The one guarded health change (a negative amount heals): nothing while
  // notDie, after a revival (IsUnDying) or while a lucky item protects; a
  // loss then asks the lucky-item manager for a lucky star.
  void DecreaseHP(float amount, int floor);
  // Touch input state
  // min("MAXMTTAREA", boxSpeed / baseBoxSpeed): how far the hit areas and
  // the rating windows grow with the scroll speed.
  float GetHitAreaScale() const;
  // An untouched player box has passed the tap area (the point is not used).
  bool HasPassedUntouchedBox(engine::Vec3 point);
  // How the hit search walks the tagged note pools: by their key (a key
  // holding "long" is a long pool, also searched for a hold) or, as the
  // note-up search does, as short pools searched for a press only.
  enum class TaggedPools { ByKey, AsShort };
  // Objects over which a press or hold (down) or a release (up) is not
  // taken for the lanes; each is listed once.
  void PushObjectPreventTouchDown(engine::GameObject* object);
  void PushObjectPreventTouchUp(engine::GameObject* object);
  void RemoveObjectPreventTouchDown(engine::GameObject* object);
  void RemoveObjectPreventTouchUp(engine::GameObject* object);
  // Judging and touch feedback
  // The pool of a touch-effect template, made with one copy on first use.
  std::shared_ptr<GameObjectPool> GetTouchEffectPool(engine::GameObject* effect);
  // The key of touchEffectPoolHash: the effect template's handle.
  static uint64_t TemplateKey(const engine::Object& object);
  // The parameter object of a box's chart hooks, refilled in place.
  const nlohmann::json& NoteHookData(const BoxBase& box);
  const nlohmann::json& NoteHookData(int noteId, const std::string& noteTag, bool mustHitSection);
  // The characters that sing a box's chart note, in a list refilled in place.
  const std::vector<engine::Ref<Character>>& NoteSingers(const BoxBase& box);

 protected:
  // Plays a lane target's frames (looping or once) and presses it to
  // `depth`, back to 0 after a one-shot press; the release stops the frames
  // and moves it back. A lane without a target does nothing.
  static void PressLaneTarget(const std::vector<engine::Ref<ImageAnimate>>& targets, int lane, bool loop, float depth,
                              bool returnAfter);
  static void ReleaseLaneTarget(const std::vector<engine::Ref<ImageAnimate>>& targets, int lane);

  // The two input paths of HandleTouch, and the steps they share: a press
  // touches the first box found (and its linked box), a hold feeds every
  // long box under the finger.
  void HandleFingers();
  void HandleMouse();
  engine::Vec3 TouchWorldPoint(engine::Vec2 screen) const;
  void PressBoxes(engine::Vec3 searchPoint, engine::Vec2 touchPoint, std::vector<engine::Ref<BoxBase>>& touched);
  void HoldBoxes(engine::Vec3 searchPoint, int touchIndex, std::vector<engine::Ref<BoxBase>>* held);

  // The hit search of GetBoxesNearPerfectArea against the hit line at world
  // height `lineY`, under the touch's x: the boxes on the line
  // (IsTouchOnBox), else, for a press, those near it (IsTouchNearBox, not
  // the must-touch-exactly ones); by touch priority, then the box nearest
  // the line first: the lowest, or with `highestFirst` the highest.
  const std::vector<engine::Ref<BoxBase>>& SearchBoxesAtLine(float lineY, engine::Vec3 point, bool forHold,
                                                             bool includeTouched, TaggedPools tagged,
                                                             bool highestFirst);
  // The parts of the hit tests every direction shares: the touch's x within
  // the box's half width (plus `extraHalfWidth`), the box one a touch may
  // take (not the opponent's; touched only as a held long box), half a note
  // head ("DBSIZE" / 2) and how far a box's body reaches from its head.
  static bool IsInBoxColumn(float x, const BoxBase& box, float extraHalfWidth);
  static bool IsTouchable(const BoxBase& box, bool isLongPool, bool includeTouched);
  static float HeadHalfHeight();
  static float BodyExtent(const BoxBase& box);

 public:
  // --- pause, losing, revival, end of song and next level ---------------------
  // (GameControllerPause.cpp, GameControllerEndSong.cpp)
  // Only in PLAYING: PAUSE_TUTORIAL with the music paused; back only from it.
  void PauseTutorial();
  void ResumeTutorial();
  // The revive panel while revivals are left ("NUMREVIVAL"), else gameOver.
  void CheckAndShowRevivalPopup();
  // Time scale 0.5 and back to 1; SetSlowMotionInTime returns to 1 after
  // `seconds` of game time (twice that in real time).
  void StartSlowMotion();
  void FinishSlowMotion();
  void SetSlowMotionInTime(int seconds);
  // The result panel's next button: the week-clear screen when the week is
  // cleared, else NextLevel; the week-clear button clears it, then goes on as
  // NextLevel does, home after the story's last week
  // (LevelController::NextSongAfterWeek).
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  // Replays the song (the week in the story modes) through the held load.
  void ReplayLevel();
  // Restarts the game in place.
  void replay();
  // Lets the held load of StartLoadNextLevel activate.
  void NextLevelCorFinish();

 protected:
  // Activates the held next-scene load after an interstitial.
  engine::Routine LeaveWithAds();
  // The editor's reload: the held load of this game's scene, then leaving
  // through the interstitial to it.
  void ReloadLevelWithAds();
  // Copies the game's numbers into resultRecord.
  void UpdateResultRecord();
  // 0 unless `result` is WIN; else the current song's coin bonus for the
  // current difficulty, or `unsetBonus` for a song that has none (-1).
  static int SongCoinBonus(ChallengeResult result, int unsetBonus);
  // Analytics progression events under "<mode>_song_index_<index>".
  void LogProgressionFail();
  void LogProgressionComplete();

 private:
  // NextLevel with the play state's step to its next song.
  void GoToNextLevel(std::shared_ptr<Song> (LevelController::*step)());
  void StartPreGameOverSequence();
  void FinishLoseSequence();
  // `rewind`: the seconds the music went back, so the notes go back as far.
  void ContinueAfterRevival(float rewind);
  void StopSlowMotion();

 public:
  // --- chart events, camera focus, shakes and animation skipping ---------------------
  // (GameControllerChartEvents.cpp, GameControllerCamera.cpp, GameControllerShake.cpp,
  // GameControllerAnimationSkip.cpp)
  // Runs one chart event when its note is reached: its callbacks (not for a
  // "Flash"/"flash" tag while note splashes are off), then its effect.
  void HandleEvent(Kovra::NoteEventItem& e);
  // How long the next object follow lasts; -1 until it is replaced.
  void SetTimeCameraFocusObject(float seconds) { focusObjectDuration = seconds; }
  // The move onto the focus object ended: the follow starts from here.
  void BeginFollowFocusObject();
  // Shakes the stage (stageData) and the camera (cameraData), each given as
  // "duration,strength", in the kinds switched on.
  void ScreenShake(const std::string& stageData, const std::string& cameraData, bool position, bool rotation,
                   bool scale);
  void ScreenShakePosition(const std::string& stageData, const std::string& cameraData);
  void ScreenShakeRotation(const std::string& stageData, const std::string& cameraData);
  void ScreenShakeScale(const std::string& stageData, const std::string& cameraData);
  // The older skip: ends every sequence at once.
  void SkipAnimationOld();
  // Runs what a skip left of currentAnimations, then ends the sequence.
  engine::Routine ResumeAnimations();
  // The animation sequence: in list order, switches off each object already
  // played (or skipped) and plays each other one through RunAnimation.
  engine::Routine PlayAnimationList(std::vector<engine::Ref<engine::GameObject>> animations);

  GameState gameState() const { return gameState_; }
  // The one writer of the state; logs "GameController: state OLD -> NEW".
  void SetGameState(GameState state);
  bool isPlaying() const { return gameState_ == GameState::PLAYING; }
  bool isPreparing() const { return gameState_ == GameState::PREPARING; }

  // --- virtual operations, in slot order ----------------------------------------------
  virtual const GameResultRecord& GetResultRecord();
  virtual void EndGame(ChallengeResult result);
  virtual void FocusCharacter(Character* character);
  virtual void SkipAnimation();
  void OnDestroy() override;  // destruction step
  virtual void BeginPlay();
  void Start() override;  // first-frame step: the scene controller's, then the set-up
  virtual void HandleTouch();
  virtual void PauseGame();
  virtual engine::Transform* GetPerfectArea(bool downToUp);
  virtual void HandleMissNote(BoxBase* box);
  virtual engine::Routine LoadTapArea();
  virtual void ResumeGame();
  virtual void updateScore(int points);
  virtual void ResetBoxesContainer();
  virtual void NextLevel();
  virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent);
  virtual void OnSizeChange(float oldSize, float newSize);
  virtual void ChangeTapArea(engine::GameObject* tapArea);
  virtual void MissPressButton(int lane, bool downToUp);
  virtual bool isTriggerPerfect(BoxBase* box);
  virtual bool IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched);
  // Takes `record` as the game's record (an empty pointer changes nothing).
  virtual void SetResultRecord(std::shared_ptr<GameResultRecord> record);
  virtual std::vector<engine::Ref<ImageAnimate>> GetListTouchEffect();
  virtual void TruePressButton(bool isOpponent);
  virtual bool IsBoxTouchLine(BoxBase* box);
  virtual void Revival(bool halfHealth);
  virtual void PreGameOver();
  virtual HitRating JudgeHit(BoxBase* box);
  virtual void OnBoxTriggerPrefectLine(BoxBase* box);
  virtual void PlayTouchAnim(int lane, bool downToUp);
  virtual void HandleLongTouch(BoxBase* box, int lane, engine::Vec3 point);
  // On a win the play state first advances a week event past a finished
  // week (LevelController::UnlockNextEventWeek).
  virtual void GoToResultScreen(ChallengeResult result);
  virtual void ApplyCharacterSwap(std::shared_ptr<Song> song);
  virtual void StopLoopTouchAnime(int lane, bool downToUp);
  virtual bool IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool isLongPool, bool includeTouched);
  virtual void HandleTouchEnd(BoxBase* box, int lane);
  virtual engine::Routine PlayLoseAnimations();
  virtual TextScoreBonusEffect* TakeRatingEffect();
  virtual void HandleEndTouchSuccessNote(BoxBase* box);
  virtual engine::Routine LoadCompanionCharacter(engine::Ref<MapData> tMapCharacter);
  virtual bool IsPressLine(float x, float y);
  virtual void LoadCustomTimeBar();
  virtual void SetCoinBonus(ChallengeResult result);
  virtual HitRating PlayBoxTouchedEffectText(BoxBase* box);
  // The boxes a touch at `point` reaches, in touch order; the list is the
  // controller's own and is rewritten by the next call.
  virtual const std::vector<engine::Ref<BoxBase>>& GetBoxesNearPerfectArea(engine::Vec3 point, bool forHold,
                                                                           bool includeTouched);
  virtual bool IsReversedLayout();
  virtual engine::Routine LoadCustomHealthBar(engine::Ref<MapData> stage);
  virtual engine::Routine PlayIntroZoom();
  virtual void MoveBoxes();
  virtual int GetLanePress(float x, bool downToUp);
  virtual engine::Routine LoadSongRoutine(std::shared_ptr<Song> song);
  virtual void FocusObject(engine::GameObject* object);
  virtual void OnMusicStarted();
  virtual engine::Routine LoadOpponentCharacter(engine::Ref<MapData> tMapCharacter);
  virtual void FinishSong();
  virtual void OnLevelDataLoaded(LevelData* levelData);
  // True when this controller's notes travel from the bottom of the screen
  // up to a tap area at the top.
  virtual bool IsHasNoteDownToUp();
  virtual void ResetHPReduceWhenPressWrongNote(Difficulty difficulty);
  virtual void HandleTouches(engine::Vec2 point, const std::vector<engine::Ref<BoxBase>>& touchedNow);
  // Re-reads the layout: the tap area goes to the player's tap-area setting,
  // or to the fixed note-up line when notes travel upwards; base speed.
  virtual void LoadConfig();
  virtual void ResetSpawnState(bool destroyBoxes);
  virtual bool IsBoxOverLine(BoxBase* box, float margin);
  virtual void StartLoadNextLevel();
  virtual void OnGameReady();
  virtual void ApplyMiss(int lane, int count);
  // Jumps `seconds` forward in the song (see GameControllerSpeed.cpp).
  virtual void SkipTime(float seconds);
  virtual void ApplyDifficultyConfig(Difficulty difficulty);
  virtual void PushFinishedGameActivity();
  virtual bool isTriggerEnterBottom1(BoxBase* box);
  virtual void ResetGame();
  virtual bool isTriggerExitBottom1(BoxBase* box);
  virtual engine::Routine PreCachedPrefab();
  virtual bool isTriggerEnterTop(BoxBase* box);
  virtual bool IsBoxPassTouchArea(BoxBase* box);
  virtual void StartLoopTouchAnim(int lane, bool downToUp);
  virtual void ClearMapAnimations();
  virtual void ResetHpReduceWhenMissNote(Difficulty difficulty);
  virtual void OnMapInstantiated(MapData* stage);
  virtual void initGame(std::shared_ptr<Song> song, std::string unused, bool unusedFlag);
  void Update() override;  // the frame loop
  virtual void gameOver();
  virtual void SetupCamera();
  virtual bool IsTouchEffectReversed(BoxBase* box);
  virtual bool HasPlayerNoteOnScreen();
  // Moves the tap areas to their offsets over `duration` seconds.
  virtual void UpdateTapAreaPosition(float duration);
  virtual void HandleTouchSuccessNote(BoxBase* box);
  virtual void OnTapAreaChanged();
  // Gives every lane target its LanePush as the tap area is set up, rather
  // than on the lane's first press in a played frame.
  void AttachLanePushes();
  // Every lane target of both tap areas back at rest, as a lost game's
  // panels open over them: its frames stopped on the first one (a lane
  // target's look at rest), its press let go. A release leaves a target on
  // its last frame, the pressed look, which must not show over a panel.
  void RestLaneTargets();
  virtual void CheckSkipMapAnimations();
  virtual int GetCoinBonus(ChallengeResult result);
  virtual bool IsPointOverObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, engine::Vec3 point);
  virtual bool IsUnDying();
  virtual void PlayTouchAnimMiss(int lane, bool downToUp);
  virtual void ShowGameOver();
  virtual void PostGameRecord();
  virtual float GetSpawnTimeOffset();
  virtual void CheckFocusCharacterChange(BoxBase* box);
  virtual void PlayLoseSequence();
  virtual void IgnoreEventTouchNote();
  virtual void AddTick(MapData* stage);
  virtual engine::Routine PlayStartAnimations();
  // The end of a stage load: the loading overlay goes, then play begins at
  // once or after the stage's start animations, and the preloaded stage is
  // let go.
  void FinishStageLoad();
  virtual void SetPerfectArea();
  virtual void GoToHome();
  // The last step of the end-of-song flow: the result screen with WIN.
  virtual void GoToWinResult();
  virtual void MissNote(int lane, int count);
  virtual void addTouchEffect(BoxBase* box, engine::Vec3 position, int lane, engine::GameObject* effect);
  virtual engine::Routine GoToHomeCor();
  virtual engine::Routine LoadPlayerCharacter(engine::Ref<MapData> tMapCharacter);
  // One role's part of the three character routines (GameControllerCharacters.cpp).
  engine::Routine LoadRoleCharacter(engine::Ref<Character> own, engine::Ref<Character> fromSongStage, CharacterRole role);
  virtual engine::Routine PlayEndAnimations();
  virtual void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint);
  virtual void OnTouchedBox(BoxBase* box);
  // A new record of this game, of the controller's own record kind.
  virtual std::shared_ptr<GameResultRecord> CreateResultRecord(const std::string& songId, int week,
                                                               const std::string& weekId, Difficulty difficulty);
  virtual std::array<engine::Ref<engine::Transform>, 4> GetDefaultBoxPos(bool downToUp, bool opponent);
  virtual bool IsOpNoteSameWithPlayer();
  virtual engine::GameObject* GetBoxsContainer(bool downToUp);

  // --- public non-virtual operations -------------------------------------------------
  void Awake() override;  // the scene controller's, then THIS
  void LateUpdate() override;
  // Starts the game once the song audio is loaded (`mode` 1), after a
  // revival (0) or forced (2).
  void startGame(int mode);
  void RemoveTick(MapData* stage);
  void UpdateDistanceMoving();
  // Stops the background music and loads the game scene of the play
  // state's current mode (LevelController::GetSceneGameName) with the
  // engine's direct load: the play state's jumps to another song land here.
  void ReloadScene() override;
  void countBoxInScreen() { ++boxInScreenCount; }
  // One more passed note; one more of the player's side for a box that is
  // not the opponent's, or with isPlayer (a mode whose notes are no boxes).
  void countBoxPass(BoxBase* box);
  void countBoxPass(bool isPlayer);
  // Moves the container of the note boxes up by `distance` world units.
  // Virtual (after the slot-ordered operations) as the settings screen's
  // callers and their tests have always had it.
  virtual void UpdateBoxPosition(float distance);
  // For a factor above 0 that differs from the current one: the time scale
  // and the music's playback rate become it; true. Otherwise false.
  bool changeGameSpeed(float speed);
  void ChangeSpeed(float speed);
  void SetScrollSpeed(float speed) { ChangeSpeed(speed); }
  void resetSpeed();
  float GetStartSpeed();
  float GetSpeedRate() const;
  std::shared_ptr<GameObjectPool> GetPoolGameObject(const std::string& tag, bool isLong);
  void ToggleTestGroupNoteStatus() { isTestGroupNote = !isTestGroupNote; }
  void DebugChangeCharacter();
  void DebugSwapCharacter();
  void DebugSkipTime(float seconds) { SkipTime(seconds); }
  static void DebugSkipTimeStatic(float seconds);
  void loadOldGame() {}
  // The first object template of the bundle file at `path`, or none (with
  // an error line) when the file does not open as a bundle or holds no
  // template. The bundle is kept in mapAssetBundle so that the template
  // lives while the stage is used.
  engine::GameObject* LoadMapFromBundle(const std::string& path);
  // Fetches the song's stage with the overlay text "Downloading map
  // <name>...<p>%", notes the song's asset time in the profile store when
  // the bundle arrived and opens, then runs the set-up, which shows the
  // download-failure popup when there is still no stage.
  engine::Routine DownloadMapAndLoadSong(std::shared_ptr<Song> song);
  // The stage could not be had: ShowDownloadFailure, then the error line
  // "Map is not found from downloaded asset " + id.
  void ErrorDownLoadMap(std::shared_ptr<Song> song);
  // The download-failure popup (home at once without a common popup) and
  // the design event "DownloadSongFail:" + id.
  void ShowDownloadFailure(const std::shared_ptr<Song>& song);
  // The song ended: PRE_GAME_OVER, the music paused, the score booked, the
  // stage's end animations (with the tutorial's win dialog on the first
  // launch), then FinishSong.
  void EndSong();
  void PreviousLevel();
  void CheckAndUpdateTapAreaButtonGroup();
  // Spawning and scrolling.
  void GenerateNote();
  BoxBase* CreateBox(float startTime, float length, float scaledLength, bool isPlayer, int noteId, int extraIndex,
                     bool show, const std::string& tag, int midi);
  engine::GameObject* TakeBoxObject(float scaledLength, int noteId, const std::string& tag, bool isPlayer);
  // The lane (note id mod 4, clamped) and that lane's spawn point.
  std::pair<int, engine::Vec3> GetLaneSpawnPosition(int noteId, bool downToUp, bool opponent);
  // Plays a stage animation object once (InGameAnimationControl marks it):
  // an animator for its first clip's length, a dialogue ("maps/" + the
  // stage's id + "Dialogue", a safe id only) until it closes, a streamed
  // video for its length (skipped on a load error), an engine video for its
  // length and a second; anything else logs an error.
  engine::Routine RunAnimation(engine::Ref<engine::GameObject> animation);
  // Camera basics.
  void SetCameraZoom(float zoom, float duration);
  // The camera size a zoom asks for: base size / (zoom + 1); infinite at -1.
  float CameraSizeForZoom(float zoom) const { return baseCameraSize / (zoom + 1); }
  void SetMapZoom(float zoom, float duration);
  // Freezes the focus at the centre (recentres at once).
  void LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
  }
  void UnlockFocusCharacter() { isFocusLocked = false; }
  void UpdateFocusObject();
  // The stage's focus moves run on one kept tween, re-aimed at each change
  // (a focus change makes no new tween). Its target is the controller, so
  // stopping the stage's other moves spares it; StopFocusMove halts it.
  void MoveStageFocus(engine::Vec3 to);
  void StopFocusMove() { focusMove_.Pause(); }

  void OnApplicationPause(bool paused) override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The stage on the beat clock, its custom health bar (waited for) and its
  // characters' colours on the bar, then PreGameOver on the bar's onDie
  // (after the listeners it had when `onlyListener` is false, in their
  // place when true). Ends at once when the controller or stage goes.
  engine::Routine SetUpStageHealthBar(bool onlyListener);
  void PushFinishedRecord();
  // The end of a touch frame: every box of touchList that no finger touched
  // or held this frame (touchedNow) is let go, whether its finger lifted,
  // slid off or its rest no longer reaches the line; this frame's boxes
  // become the held ones, and the frame's near-area list is emptied.
  void EndTouchFrame();
  // A mouse release: every box the mouse held is released, and the lists of
  // objects that block presses and releases are emptied.
  void ReleaseMouseBoxes();
  // The note pools: short, each tagged one, long.
  std::vector<std::shared_ptr<GameObjectPool>> NotePools() const;
  // Heights: the spawn-row y of a lane set, and the speed that never stalls.
  float ApplicableSpeed(float speed) const;
  void SetSpawnHorizon();

  // The rating-text pool of PreCachedPrefab: a new pool whose copies stand
  // where the stage's rating anchor does (at its scale), then filled under
  // the stage with `count` copies (the core asks GetMaxNoteByTag("", -1, 1)).
  void MakeRatingTextPool();
  engine::Routine FillRatingTextPool(int count);
  // The pool of a touch-effect template in touchEffectPoolHash, filled
  // under the controller for the notes of `tag` and length kind (0 short,
  // 1 long, -1 any) that play within the effect's time.
  engine::Routine FillTouchEffectPool(engine::Ref<engine::GameObject> effect, std::string tag, int lengthKind);
  // A mapped template's box pool of `tag` (long or short) for the notes
  // within the travel time, and, with note splashes on, the pool of the
  // template's own touch effect.
  engine::Routine FillMappedPool(std::string tag, bool isLong, std::shared_ptr<engine::Template> prefab,
                                 engine::Ref<engine::Transform> parent, float travel);
  // The default box's pool of `tag` (long or short), for a tag that the
  // stage's mapping gives no template, filled for its notes within the
  // travel time.
  engine::Routine FillDefaultPool(std::string tag, bool isLong, engine::Ref<engine::Transform> parent, float travel);

  // Song, week, difficulty, mode and try-week flag of a new record.
  static void FillNewRecord(GameResultRecord& record, const std::string& songId, int week, const std::string& weekId,
                            Difficulty difficulty);

  // A boxes container moved by one frame of travel, down for falling boxes
  // and up for rising ones (its sum in `sum`), and put where timeMoved of
  // that travel leaves it.
  void ScrollContainer(engine::GameObject* container, PreciseSum& sum, bool rising);
  void PlaceContainer(engine::GameObject* container, bool rising);

 private:
  // Adds the one TutorialController of a tutorial game (set-up).
  void AddTutorialWhenDue();
  // The stages of LoadSongRoutine, in the order it runs them. A stage that
  // waits is a routine the set-up awaits; one that ends the set-up (the
  // stage could not be had, or the game went) sets `stopped`.
  struct SongLoad {
    std::shared_ptr<Song> song;          // the song chosen
    std::shared_ptr<Song> played;        // the song whose music and chart play (a custom song's copy)
    engine::Ref<MapData> tMapCharacter;  // the song's own stage, hidden, while a custom stage stands in
    bool stopped = false;
  };
  // The song's stage made and in mapData: the test tool's forced stage, the
  // preloaded one, or the delivered one (downloaded when due).
  engine::Routine FetchStage(std::shared_ptr<SongLoad> load);
  // The player's custom stage in the song stage's place, when one is chosen
  // and the stage allows it; a stale choice is dropped with a toast.
  engine::Routine ChooseCustomStage(std::shared_ptr<SongLoad> load);
  // The stage under the background, shown, its characters hidden.
  void PlaceStage();
  // The player's custom song's music, chart and stage content on the stage.
  engine::Routine LoadCustomSong(std::shared_ptr<SongLoad> load);
  engine::Routine LoadCharacters(std::shared_ptr<SongLoad> load);
  // The music clock and chart of `played`; false when the controller or its
  // clock went.
  bool LoadSongMusic(const std::shared_ptr<Song>& played);
  // The stage's chart-event handler becomes the note events' listener.
  void ConnectStageNoteEvents();
  // Hit area, camera, speeds, difficulty, health and score shown, then ready.
  void PrepareToPlay();
  // GenerateNote's steps: the note it spawns, the spacing rules that drop a
  // player's note too close to the notes before it, and the spawning.
  struct NoteSpawn {
    std::shared_ptr<BoxBaseData> note;
    std::string tag;
    float scaled = 0;  // its length on screen, no less than a short box
    bool isPlayer = false;
    bool isLong = false;
    bool mapped = false;  // the stage's note mapping has a template for it
    int lane = 0;
    float start = 0;
  };
  // Starts no later than TIMEB2NCI after the lane's last note, or inside it.
  bool CrowdsLane(const NoteSpawn& spawn) const;
  // Starts within minTimeBetweenTwoNote of the last player's note's end.
  bool FollowsPlayerNoteTooSoon(const NoteSpawn& spawn) const;
  // Starts within minTimeBetweenTwoSpecialNote of the last mapped note of its tag.
  bool FollowsSpecialNoteTooSoon(const NoteSpawn& spawn) const;
  // The lane's last box, still out, starts at the same time.
  bool RepeatsLaneBox(const NoteSpawn& spawn) const;
  bool DropsPlayerNote(const NoteSpawn& spawn) const;
  // An opponent's note is shown well after the player's last note, when the
  // setting, the tutorial and the stage allow it.
  bool ShowsOpponentNote(float start) const;
  void SpawnNoteBoxes(const NoteSpawn& spawn);
  static void PairGroupLanes(const std::vector<engine::Ref<BoxBase>>& group);
  void HandleEditorKeys();
  // The start routine: after the countdown the state is PLAYING; the
  // first-start form then lets the notes travel the lead-in (timeMoving)
  // before the music plays, the resume form plays it at once, or, paused
  // in the lead-in, after what is left of it. The routine that is due is
  // pendingStart_; a pause stops it (StopPendingStart).
  enum class StartPhase { Countdown, LeadIn, Music };
  void StartCountdown(bool resumeForm);
  void StopPendingStart();
  engine::Routine CountdownRoutine(bool pauseFlag);
  engine::Routine DelayedStart(float delay, bool pauseFlag);
  engine::RoutineHandle pendingStart_;
  StartPhase startPhase_ = StartPhase::Countdown;
  // The scrolled time (scrolledSincePlaying_) at which the lead-in ends.
  float leadInEnd_ = 0;

  GameState gameState_ = GameState::PREPARING;
  // The glyphs of the texts that exist once play starts are rasterised then (see SetGameState).
  bool glyphsPreparedForPlay_ = false;
  engine::Tween focusMove_;
  engine::Ref<engine::Transform> focusMoveStage_;
  // The settings screen's tap-area moves and the ads' developer keys reach
  // the newest game while it lives.
  engine::ScopedHook<void(std::optional<float>)> followTapArea_;
  engine::ScopedHook<bool()> editorKeysOn_;
  // The stage's health bar ends the game when it empties.
  engine::Subscription healthBarDeath_;
};
