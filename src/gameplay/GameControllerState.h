#pragma once
// GameControllerState: what a running game holds, kept apart from what it
// does. The base of GameController (which holds every operation): the scene
// parts and templates the scene builder sets, the note pools, the stage and
// song, the clock and scrolling, the spawning state, the counters, the
// health and difficulty settings, the input, flow and camera state, the
// lists the frame loop rewrites in place, and the tunables and switches the
// tests and developer tools turn.
//
// It has no operations of its own and no virtual slot: GameController's
// slot order is the one its modes rely on. Only a GameController is made,
// so the constructor is protected; a field read through the controller
// (`controller->score`) reads it here.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "achievements/GameResultRecord.h"
#include "app/SceneController.h"
#include "chart/BoxBaseData.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

namespace engine {
class AssetBundle;
}
class BoxBase;
class Character;
class GameObjectPool;
class GameUI;
class HealthBar;
class ImageAnimate;
class MapData;
class MusicController;
class TextScoreBonusEffect;
class YoutubeVideoPlayer;

class GameControllerState : public SceneController {
 public:
  static constexpr float PERFECT_AREA_RATIO = 0.5f;
  static constexpr float GOOD_AREA_RATIO = 0.75f;
  static constexpr float COOL_AREA_RATIO = 0.9f;
  // A box whose scaled length is at least this is a long note.
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = BoxBaseData::kLongBoxSize;
  static constexpr std::string_view kLongPoolSuffix = "-long";
  // The least step of a time skip's replay of the stage's timed triggers,
  // so that a skip on a stopped clock (a frame time of 0) still ends.
  static constexpr float kLeastSkipStep = 1.0f / 60.0f;

  // Tunables and debug switches, reset with every world (GameController::ResetStatics).
  static inline bool notDie = false;
  static inline int SCORE_TOUCHED_PERFECT = 3;
  static inline int SCORE_TOUCHED_GOOD = 2;
  static inline int SCORE_TOUCHED_COOL = 1;
  static inline bool debugRandomCharacter = false;
  static inline int debugCharacterIndex = 0;
  // A developer tool's stage, played instead of the song's own while it
  // gives one: the tool fills this while it lives (devtools' TestMap).
  static inline std::function<MapData*()> forcedStage;

  // What the stage set-up put in place, for the run report: the chosen
  // skins' ids ("stage" for the stage's own character, "none" for a stage
  // without a companion), the applied note theme and custom health bar.
  struct AppliedCosmetics {
    std::string hero = "stage";
    std::string companion = "none";
    std::string opponent = "stage";
    std::string note = "default-note";
    std::string healthBar = "stage";
  };
  AppliedCosmetics appliedCosmetics;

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
  // By the effect template's handle (GameController::TemplateKey).
  std::unordered_map<uint64_t, std::shared_ptr<GameObjectPool>> touchEffectPoolHash;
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
  // Start time of the last special note of each tag; kNoSpecialNoteYet for a
  // tag listed before its first note.
  std::unordered_map<std::string, float> specialNoteLastTime;
  static constexpr float kNoSpecialNoteYet = -std::numeric_limits<float>::infinity();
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

  // --- lists the frame rewrites in place ---------------------------------------------
  std::string ratingComboText;  // reused by every popup
  // Lists the touch input rewrites every frame instead of making new ones,
  // so a press allocates nothing once they have grown: the answer of
  // GetBoxesNearPerfectArea, the boxes touched or held in this frame (it
  // becomes touchList) and the boxes a mouse release lets go.
  std::vector<engine::Ref<BoxBase>> boxesNearPerfectArea;
  std::vector<engine::Ref<BoxBase>> touchedNow;
  std::vector<engine::Ref<BoxBase>> releasedBoxes;
  std::string ratingOffsetText;  // the last popup's timing text, rebuilt in place
  bool ratingPoolWarned = false;  // the popup pool outgrew its set-up size this game
  std::shared_ptr<nlohmann::json> noteHookData;
  std::vector<engine::Ref<Character>> noteSingers;
  // Per-frame lists refilled in place: the boxes made for one chart note,
  // and the characters the camera focus looks up and compares.
  std::vector<engine::Ref<BoxBase>> spawnGroup;
  std::vector<engine::Ref<Character>> focusSingers;

  // How far a press moves a lane target of the first tap area (down) and
  // of the second one (up).
  static constexpr float kLaneTouchDepth = -0.18f;
  static constexpr float kLaneTargetLift = 0.18f;

  // The ids of the tweens the chart events run (GameControllerChartEvents.cpp,
  // GameControllerShake.cpp).
  static constexpr std::string_view kScrollSpeedTweenId = "ChangeScrollSpeed";
  static constexpr std::string_view kShakeTweenIdPrefix = "ScreenShake";

 protected:
  GameControllerState() = default;

  // The record of the current game, one object for the whole game (the
  // activities pushed during it share it); never empty. A shared pointer,
  // so a mode's own record kind is kept whole.
  std::shared_ptr<GameResultRecord> resultRecord = std::make_shared<GameResultRecord>();
  // The music time when play switched to PLAYING the first time, and
  // whether that start's music has begun (see SetSpawnHorizon).
  bool firstMusicStarted_ = false;
  float scrolledSincePlaying_ = 0;
  // Sums kept in double precision beside the single-precision values the
  // frame loop writes (timeMoved, the boxes container's local y): adding a
  // frame's step to a float thousands of times drifts the boxes off the
  // music. A value changed elsewhere (a rewind, a skip) is taken over.
  struct PreciseSum {
    double exact = 0;
    float written = 0;
    bool tracked = false;
    float Add(float current, double step) {
      if (!tracked || current != written) exact = current;
      exact += step;
      written = static_cast<float>(exact);
      tracked = true;
      return written;
    }
  };
  PreciseSum timeMovedSum_;
  PreciseSum containerYSum_;
};
