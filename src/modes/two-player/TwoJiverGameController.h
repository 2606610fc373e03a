#pragma once
// TwoJiverGameController: the game controller of the two-player battle
// scene "GameTwoJiver". Two people play one song on one phone laid between
// them: world y 0 splits the screen, the bottom half (y < 0) is Player 1's,
// the top half (y >= 0) Player 2's, and the top half is the bottom half
// turned by 180 degrees (its notes rise to the line at +TFLINEPY, its lane
// targets move up, its rating popups are drawn turned). A flag `isPlayer2`
// (a note's isNoteDownToUp) selects the top half in every per-half
// operation.
//
// The chart's player sections are the first player's (the stage's own
// character, myPlayer), the opponent sections the second player's
// (opPlayer); the first player sits at the bottom while the play state's
// isSelectPlayer1 is set. So a note, touch or press whose half equals
// isSelectPlayer1 is the second player's. The halves keep their names: the
// bottom player is always "Player 1", the top one "Player 2".
//
// It keeps the base's whole game loop and replaces its single-player
// scoring, health and misses by the match (TwoPlayerMatch) and the
// score-share bar (TwoJiverHealthBar): nothing here touches the base's
// score, counters or health, so the game never ends on health, and the
// song's end is the only end of a match. At that end the match is decided,
// the song-finished activity is pushed with a TwoPlayerGameRecord holding
// the first player's side (its counts, score, accuracy and top percent by
// the game's rules), the match goes to DataTransaction::twoJiverGamePlay
// and the scene changes to "TwoJiverGameResult".
//
// Bodies: TwoJiverGameControllerSetup.cpp (set-up, layout, the end of the
// game) and TwoJiverGameControllerTouch.cpp (touch input and judging).
//
// Decisions:
// - The frame path allocates nothing once warm: the per-frame lists are
//   the base's (touchedNow, touchList, boxesNearPerfectArea) and are sorted
//   in place; the walk over the pools is a template, not a std::function.
// - The loose hit test of the top half keeps "+ e" in its lower bound, as
//   the note-up layout's test has it; it is not the mirror of the bottom
//   half's.
// - The hit-test argument `includeTouched` of the base is read as the
//   release flag: a release reaches touched long notes and never falls back
//   to the loose pass.
// - `spriteMask` frames the upper half of the screen (world y >= 0): the
//   engine keeps one active mask per scene, and this one rectangle hides
//   the falling notes (drawn outside it) from the upper half and the rising
//   ones (drawn inside it) from the lower half. It is kept in scale with the
//   screen like the base's lines.
#include <array>
#include <memory>

#include "engine/render/SpriteMask.h"
#include "gameplay/GameController.h"

class TwoPlayerMatch;
class TwoJiverHealthBar;

class TwoJiverGameController : public GameController {
  ENGINE_COMPONENT(TwoJiverGameController)

 public:
  TwoJiverGameController() = default;

  // --- scene objects --------------------------------------------------------
  std::array<engine::Ref<engine::Transform>, 4> defaulBoxPos2;
  engine::Ref<engine::GameObject> boxsContainer2;
  engine::Ref<engine::Transform> bottom2Transform;
  engine::Ref<engine::SpriteMask> spriteMask;
  // The running match: made when the load routine ends, empty before.
  std::shared_ptr<TwoPlayerMatch> match;

  // The bar of the match: the base's health bar as the two-player bar.
  TwoJiverHealthBar* TwoPlayerBar() const;

  // --- per-half accessors ----------------------------------------------------
  std::array<engine::Ref<engine::Transform>, 4> GetDefaultBoxPos(bool isPlayer2, bool isOpponent) override;
  engine::GameObject* GetBoxsContainer(bool isPlayer2) override;
  engine::Transform* GetPerfectArea(bool isPlayer2) override;
  bool IsTouchEffectReversed(BoxBase* box) override;
  bool IsOpNoteSameWithPlayer() override { return true; }
  // A press anywhere on the screen reaches the notes.
  bool IsPressLine(float x, float y) override;

  // --- set-up and layout (TwoJiverGameControllerSetup.cpp) -----------------------
  void LoadConfig() override;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  engine::Routine LoadCustomHealthBar(engine::Ref<MapData> stage) override;
  void LoadCustomTimeBar() override {}
  void OnTapAreaChanged() override;
  void OnGameReady() override;
  void OnSizeChange(float oldSize, float newSize) override;
  void ResetSpawnState(bool destroyBoxes) override;
  void ResetBoxesContainer() override;
  void MoveBoxes() override;
  void BeginPlay() override;
  void ResumeGame() override;
  void FinishSong() override;
  void GoToWinResult() override;
  std::shared_ptr<GameResultRecord> CreateResultRecord(const std::string& songId, int week, const std::string& weekId,
                                                       Difficulty difficulty) override;
  void EndGame(ChallengeResult result) override;
  // The match keeps the scores: a released note's points (the note box
  // still hands them in) leave the base score at 0.
  void updateScore(int newScore) override;
  void GoToResultScreen(ChallengeResult result) override;
  engine::Routine GoToHomeCor() override;
  // The scene's replay button: the scene again, with a new match.
  void OnReplayButtonClicked();
  // Builds both sides from the running chart and stage, shows their
  // multipliers and makes the match (the last step of the load routine).
  void BuildMatch();

  // --- touch and judging (TwoJiverGameControllerTouch.cpp) ----------------------
  void HandleTouch() override;
  const std::vector<engine::Ref<BoxBase>>& GetBoxesNearPerfectArea(engine::Vec3 point, bool holding,
                                                                   bool release) override;
  bool IsTouchOnBox(engine::Vec3 point, BoxBase* box, bool isLong, bool release) override;
  bool IsTouchNearBox(engine::Vec3 point, BoxBase* box, bool isLong, bool release) override;
  void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint) override;
  void HandleTouches(engine::Vec2 point, const std::vector<engine::Ref<BoxBase>>& touchedNow) override;
  // An untouched note of the point's half (y >= 0: the top) has passed its
  // touch area. Hides the base's test, which looks at the player's notes.
  bool HasPassedUntouchedBox(engine::Vec3 point);
  void MissPressButton(int lane, bool isPlayer2) override;
  void HandleMissNote(BoxBase* box) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  HitRating JudgeHit(BoxBase* box) override;
  using GameController::PlayBoxTouchedEffectTextByState;
  // The rating popup of a half, with the side's combo; counts nothing.
  void PlayBoxTouchedEffectTextByState(HitRating rating, bool isPlayer2, int combo);
  void TruePressButton(bool isOpponent) override;
  void RefreshHealthBar();
  void PlayTouchAnim(int lane, bool isPlayer2) override;
  void PlayTouchAnimMiss(int lane, bool isPlayer2) override;
  void StartLoopTouchAnim(int lane, bool isPlayer2) override;
  void StopLoopTouchAnime(int lane, bool isPlayer2) override;
  bool isTriggerPerfect(BoxBase* box) override;
  bool IsBoxPassTouchArea(BoxBase* box) override;
  bool isTriggerExitBottom1(BoxBase* box) override;
  bool isTriggerEnterBottom1(BoxBase* box) override;
  bool IsBoxOverLine(BoxBase* box, float margin) override;
  bool isTriggerEnterTop(BoxBase* box) override;
  void OnBoxTriggerPrefectLine(BoxBase* box) override;

  // Whether a note, touch or press of this half is the second player's.
  bool IsSecondPlayersHalf(bool isPlayer2) const;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // One finger (or the mouse) in one phase, on its half.
  void PressAt(engine::Vec3 p, std::vector<engine::Ref<BoxBase>>& held);
  void HoldAt(engine::Vec3 p, std::vector<engine::Ref<BoxBase>>* held);
  void ReleaseAt(engine::Vec3 p);
  void HandleTwoPlayerFingers();
  void HandleTwoPlayerMouse();
  // A press or hold of this pointer at p reaches no note: it is over one of
  // preventTouchDownObjects, or a control of the UI took it.
  bool IsPressBlocked(engine::Vec3 p, int pointerId);
  // The record's counts, score, accuracy and top percent from the match's
  // first player.
  void RecordFirstPlayersSide();

  // The container's travelled distance since the last reset, kept in
  // double precision as the base keeps its own.
  PreciseSum container2YSum_;
};
