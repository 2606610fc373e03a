#pragma once
// GameController: the controller of a game scene and the base of every
// mode's game controller (a SceneController). It owns the game's state
// machine, the frame loop, the note boxes and their pools, the counters of
// the running game and the settings the stage and the tunables give for
// this song and difficulty. `THIS` is the running controller.
//
// Its virtual operations are the hooks of the mode controllers and are
// declared in their fixed slot order. The operations of the touch, judging,
// scoring, health, pause, result and chart-event work are declared here
// already; until that work lands they do nothing, or answer false, none or
// the field their behaviour names, and the loop, the set-up and the note
// box call them as they will then.
//
// Bodies by concern: GameController.cpp (data, states, frame loop),
// GameControllerSetup.cpp (set-up and loading), GameControllerSpawning.cpp
// (spawning and scrolling), GameControllerSpeed.cpp (speed, time skips,
// pools), GameControllerCamera.cpp (camera basics), GameControllerJudging.cpp
// (rating, hits, holds, releases, the hit line), GameControllerFeedback.cpp
// (rating popups and touch effects), GameControllerLater.cpp (the slots
// later work fills in).
//
// Decisions:
// - Every change of `gameState` goes through SetGameState, which writes the
//   info line "GameController: state <OLD> -> <NEW>".
// - The editor keys of the frame loop act only while `editorKeysEnabled`
//   is on (off by default; tests turn it on).
// - The held load of the next level is SceneController::sceneLoadOperation
//   and its activation the inherited AllowSceneActivation(); the scene
//   flow's ad gate AllowActiveScene is not overridden here.
// - Frame time is integrated without a clamp: a clamp would shift spawned
//   boxes against the music.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "achievements/ChallengeResult.h"
#include "achievements/GameResultRecord.h"
#include "app/Difficulty.h"
#include "app/SceneController.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "hud/HitRating.h"

namespace engine {
class AssetBundle;
}
class BoxBase;
class Character;
class GameObjectPool;
class GameUI;
class HealthBar;
class ImageAnimate;
class LevelData;
class MapData;
class MusicController;
class Song;
class TextScoreBonusEffect;
class YoutubeVideoPlayer;

class GameController : public SceneController {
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

  static constexpr float PERFECT_AREA_RATIO = 0.5f;
  static constexpr float GOOD_AREA_RATIO = 0.75f;
  static constexpr float COOL_AREA_RATIO = 0.9f;
  // A box whose scaled length is at least this is a long note.
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
  static constexpr std::string_view kStateLinePrefix = "GameController: state ";
  static constexpr std::string_view kLongPoolSuffix = "-long";

  // Statics, reset with every world.
  static inline engine::Ref<GameController> THIS;
  static inline bool notDie = false;
  static inline int SCORE_TOUCHED_PERFECT = 3;
  static inline int SCORE_TOUCHED_GOOD = 2;
  static inline int SCORE_TOUCHED_COOL = 1;
  static inline bool debugRandomCharacter = false;
  static inline int debugCharacterIndex = 0;
  static inline bool editorKeysEnabled = false;
  static void ResetStatics();

  // --- scene objects and templates (set on the scene) -----------------------
  engine::Ref<engine::GameObject> boxsContainer;
  std::array<engine::Ref<engine::Transform>, 4> defaulBoxPos;
  // Templates are inactive objects of the scene that pools copy.
  engine::Ref<engine::GameObject> boxSquarePrefab;
  engine::Ref<engine::GameObject> boxSquareLongPrefab;
  engine::Ref<engine::GameObject> touchEffectPrefab;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Transform> bottom1Transform;
  engine::Ref<engine::Transform> topTransform;
  engine::Ref<engine::Transform> tTapArea;
  engine::Ref<engine::Transform> tTapArea2;
  engine::Ref<engine::GameObject> gDefaultTapArea;
  engine::Ref<engine::Transform> perfectArea;
  engine::Ref<TextScoreBonusEffect> defaultTextScoreBonusEffect;
  engine::Ref<engine::GameObject> background;
  engine::Ref<HealthBar> healthBar;
  engine::Ref<GameUI> gameUI;
  engine::Ref<engine::GameObject> gGameOver;
  engine::Ref<MusicController> musicController;
  std::vector<engine::Ref<ImageAnimate>> listTouchEffect;
  std::vector<engine::Ref<ImageAnimate>> listNoteTargetEffect;

  // --- pools ----------------------------------------------------------------
  std::shared_ptr<GameObjectPool> boxSquarePool;
  std::shared_ptr<GameObjectPool> boxSquareLongPool;
  std::unordered_map<std::string, std::shared_ptr<GameObjectPool>> specialBoxPoolHash;
  // By the effect template's handle (TemplateKey).
  std::unordered_map<uint64_t, std::shared_ptr<GameObjectPool>> touchEffectPoolHash;
  static uint64_t TemplateKey(const engine::Object& object);
  std::shared_ptr<GameObjectPool> textTouchEffPool;

  // --- stage and song ---------------------------------------------------------
  engine::Ref<MapData> mapData;
  std::string songID = "tutorial";
  bool isDataSwap = false;
  std::string customMapId;
  bool isUseCustomMap = false;
  std::shared_ptr<engine::AssetBundle> mapAssetBundle;
  engine::Ref<YoutubeVideoPlayer> streamVideoPlayer;

  // --- clock and scrolling -----------------------------------------------------
  float currentTimeMusic = 0;
  int timeWaitBeforStart = 4;
  float timeMoved = 0;  // seconds the boxes container has travelled
  float spawnHorizon = 0;
  float timeMoving = 1;  // seconds from the spawn row to the hit line
  float distanceMoving = 0;
  float boxSpeed = 0;  // world units per second
  float baseBoxSpeed = 6.25f;
  float gameSpeed = 1;
  bool isNoteDownToUp = false;
  bool isTwoJiverMode = false;
  bool opNoteSameWithPlayer = false;

  // --- spawning state -------------------------------------------------------------
  int generatedNoteCount = 0;
  engine::Ref<BoxBase> lastBox;
  engine::Ref<engine::Transform> lastBoxTransform;
  float lastBoxLength = 0;
  float lastPlayerNoteEnd = -10;
  std::array<float, 4> laneLastStartTime{-10, -10, -10, -10};
  std::array<float, 4> laneLastLength{-10, -10, -10, -10};
  std::array<engine::Ref<BoxBase>, 4> laneLastBox;
  std::unordered_map<std::string, float> specialNoteLastTime;
  bool isTestGroupNote = false;
  int prevSpawnLane = -1, prevSpawnLane2 = -1, spawnLane = -1, spawnLane2 = -1;

  // --- counters and results ------------------------------------------------------
  int score = 0;
  int combo = 0;
  int missCount = 0, perfectCount = 0, goodCount = 0, coolCount = 0, badCount = 0;
  int boxInScreenCount = 0;
  int passedBoxCount = 0;
  int passedPlayerBoxCount = 0;
  int ratingSortOrder = 120;

  // --- health and difficulty settings ----------------------------------------
  float bfDamageReceivedRatio = 1;
  float minTimeBetweenTwoNote = -1;
  float minTimeBetweenTwoSpecialNote = -1;
  float maxHealth = -1;
  float damageReceivedWhenMissNote = 1;
  float damageReceivedWhenPressWrongNote = 1;
  float hpBonusByLongNoteRatio = 1;
  bool isRevival = false;
  float undyingUntil = 0;
  float safePositionY = 1000;

  // --- input -----------------------------------------------------------------------
  bool canTouchedNote = true;
  std::vector<engine::Ref<BoxBase>> touchList;
  engine::Ref<engine::GameObject> touchedBoxObject;
  std::vector<engine::Ref<engine::GameObject>> preventTouchDownObjects;
  std::vector<engine::Ref<engine::GameObject>> preventTouchUpObjects;
  // Local y of the tap area (the Part's tapAreaOffsetY) and of the second one.
  float tapAreaPositionY = 0;
  float tapArea2OffsetY = 0;
  float screenScale = 1;

  // --- flow ----------------------------------------------------------------------------
  bool isStarted = false;
  bool isStartAllowed = false;
  engine::RoutineHandle animationRoutine;
  std::vector<engine::Ref<engine::GameObject>> currentAnimations;
  std::function<void()> onAnimationsDone;
  bool isTutorialEnding = false;
  float slowMotionTime = 0;

  // --- camera -------------------------------------------------------------------------
  engine::Ref<Character> focusedCharacter;
  float focusTimer = 0;
  float focusInterval = 2;
  bool isFocusLocked = false;
  float lastFocusChangeTime = 0;
  bool isFocusOnOpponent = true;
  float baseCameraSize = 0;
  float baseMapScale = 1;
  float mapZoom = 1;
  engine::Ref<engine::GameObject> focusObject;
  bool isFocusingObject = false;
  bool isFollowingObject = false;
  float focusObjectDuration = -1;
  float focusObjectElapsed = 0;
  engine::Vec3 focusBackgroundStart{};
  engine::Vec3 focusObjectStart{};
  bool isIntroZoomDone = false;

  // --- events ---------------------------------------------------------------------------
  engine::Event<BoxBase*> onTouchBox;
  engine::Event<BoxBase*> onMissOrWrongTapBox;

  // --- judging and touch feedback ------------------------------------------------
  // The windows' scale by speed: min("MAXMTTAREA", boxSpeed / baseBoxSpeed).
  float GetHitAreaScale();
  // The rating bonus of the score table, and the points of one note added
  // to the score (the scoring work's; the note box calls both).
  int GetScoreTouchedBonus(HitRating rating);
  void AddScore(int points);
  // The pool of a touch-effect template, made with one copy on first use.
  std::shared_ptr<GameObjectPool> GetTouchEffectPool(engine::GameObject* effect);
  // The parameter object of a box's chart hooks, refilled in place.
  const nlohmann::json& NoteHookData(const BoxBase& box);
  // The characters that sing a box's chart note, in a list refilled in place.
  const std::vector<engine::Ref<Character>>& NoteSingers(const BoxBase& box);
  // The texts of the last rating popup, rebuilt in place.
  std::string ratingComboText;
  std::string ratingOffsetText;
  std::shared_ptr<nlohmann::json> noteHookData;
  std::vector<engine::Ref<Character>> noteSingers;

  GameState gameState() const { return gameState_; }
  // The one writer of the state; logs "GameController: state OLD -> NEW".
  void SetGameState(GameState state);
  bool isPlaying() const { return gameState_ == GameState::PLAYING; }
  bool isPreparing() const { return gameState_ == GameState::PREPARING; }

  // --- virtual operations, in slot order ----------------------------------------------
  virtual GameResultRecord GetResultRecord();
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
  virtual void MissPressButton(int lane, bool isPlayer);
  virtual bool isTriggerPerfect(BoxBase* box);
  virtual bool IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool downToUp, bool strict);
  virtual void SetResultRecord(GameResultRecord record);
  virtual std::vector<engine::Ref<ImageAnimate>> GetListTouchEffect();
  virtual void TruePressButton(bool isOpponent);
  virtual bool IsBoxTouchLine(BoxBase* box);
  virtual void Revival(bool halfHealth);
  virtual void PreGameOver();
  virtual HitRating JudgeHit(BoxBase* box);
  virtual void OnBoxTriggerPrefectLine(BoxBase* box);
  virtual void PlayTouchAnim(int lane, bool isPlayer);
  virtual void HandleLongTouch(BoxBase* box, int lane, engine::Vec3 point);
  virtual void GoToResultScreen(ChallengeResult result);
  virtual void ApplyCharacterSwap(std::shared_ptr<Song> song);
  virtual void StopLoopTouchAnime(int lane, bool isPlayer);
  virtual bool IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool downToUp, bool strict);
  virtual void HandleTouchEnd(BoxBase* box, int lane);
  virtual engine::Routine PlayLoseAnimations();
  virtual TextScoreBonusEffect* TakeRatingEffect();
  virtual void HandleEndTouchSuccessNote(BoxBase* box);
  virtual engine::Routine LoadCompanionCharacter(engine::Ref<MapData> tMapCharacter);
  virtual bool IsPressLine(float pressY, float lineY);
  virtual void LoadCustomTimeBar();
  virtual void SetCoinBonus(ChallengeResult result);
  virtual HitRating PlayBoxTouchedEffectText(BoxBase* box);
  virtual std::vector<BoxBase*> GetBoxesNearPerfectArea(engine::Vec3 point, bool downToUp, bool strict);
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
  virtual void HandleTouches(engine::Vec2 point, const std::vector<engine::Touch>& touches);
  // Re-reads the layout: the tap area goes to the player's tap-area setting,
  // or to the fixed note-up line when notes travel upwards; base speed.
  virtual void LoadConfig();
  virtual void ResetSpawnState(bool destroyBoxes);
  virtual bool IsBoxOverLine(BoxBase* box, float lineY);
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
  virtual void StartLoopTouchAnim(int lane, bool isPlayer);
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
  virtual void CheckSkipMapAnimations();
  virtual int GetCoinBonus(ChallengeResult result);
  virtual bool IsPointOverObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, engine::Vec3 point);
  virtual bool IsUnDying();
  virtual void PlayTouchAnimMiss(int lane, bool isPlayer);
  virtual void ShowGameOver();
  virtual void PostGameRecord();
  virtual float GetSpawnTimeOffset();
  virtual void CheckFocusCharacterChange(BoxBase* box);
  virtual void PlayLoseSequence();
  virtual void IgnoreEventTouchNote();
  virtual void AddTick(MapData* stage);
  virtual engine::Routine PlayStartAnimations();
  virtual void SetPerfectArea();
  virtual void GoToHome();
  virtual void GoToWinResult();
  virtual void MissNote(int lane, int count);
  virtual void addTouchEffect(BoxBase* box, engine::Vec3 position, int lane, engine::GameObject* effect);
  virtual engine::Routine GoToHomeCor();
  virtual engine::Routine LoadPlayerCharacter(engine::Ref<MapData> tMapCharacter);
  virtual engine::Routine PlayEndAnimations();
  virtual void TryTouchBox(BoxBase* box, int lane, engine::Vec3 point, engine::Vec2 screenPoint);
  virtual void OnTouchedBox(BoxBase* box);
  virtual GameResultRecord CreateResultRecord(const std::string& songId, int week, const std::string& weekId,
                                              Difficulty difficulty);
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
  void countBoxPass(BoxBase* box);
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
  // The stage could not be had: ShowDownloadFailure, then the error line
  // "Map is not found from downloaded asset " + id.
  void ErrorDownLoadMap(std::shared_ptr<Song> song);
  // The download-failure popup (home at once without a common popup) and
  // the design event "DownloadSongFail:" + id.
  void ShowDownloadFailure(const std::shared_ptr<Song>& song);
  // The song ended: PRE_GAME_OVER and the music paused (the end-of-song
  // work adds the end animations and the result).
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
  void SetMapZoom(float zoom, float duration);
  // Freezes the focus at the centre (recentres at once).
  void LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
  }
  void UnlockFocusCharacter() { isFocusLocked = false; }
  void UpdateFocusObject();

  void OnApplicationPause(bool paused) override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void PushFinishedRecord();
  // The note pools: short, each tagged one, long.
  std::vector<std::shared_ptr<GameObjectPool>> NotePools() const;
  // Heights: the spawn-row y of a lane set, and the speed that never stalls.
  float ApplicableSpeed(float speed) const;
  void SetSpawnHorizon();

  GameResultRecord resultRecord;
  // The music time when play switched to PLAYING the first time, and
  // whether that start's music has begun (see SetSpawnHorizon).
  bool firstMusicStarted_ = false;
  float scrolledSincePlaying_ = 0;

 private:
  void HandleEditorKeys();
  engine::Routine CountdownRoutine(bool pauseFlag);
  engine::Routine DelayedStart(float delay, bool pauseFlag);

  GameState gameState_ = GameState::PREPARING;
};
