#pragma once
// PreGameOverController: the slow-motion replay of what ended a game,
// played between the fatal damage and the lose sequence. The game scene
// carries one (built with the HUD); `Instance` is the one created last and
// reads empty once its object is gone. The gameplay core writes the record
// (reason, missed or hurt note, wrong-tap lane) as play goes on and calls
// PreGameOver with the lose sequence as `onFinish`.
//
// Every replay has two steps. Step A runs at half speed (the core's slow
// motion): the note that ended the game is copied above the running notes
// (sorting orders raised by kSortingRaise), pulses and bursts at the hit
// line while the player character misses. Step B returns to normal speed,
// redraws the health bar (the fatal decrease left it for this moment) and
// waits before handing on. All durations are game time.
//
// Decisions:
// - A recorded note that is absent or destroyed by the time of the replay
//   (a stage change destroys notes) counts as not recorded: step A is
//   skipped and step B plays its sound without a character miss. The same
//   holds for a wrong-tap lane outside the four lanes.
// - A copy destroyed from outside during its burst ends step A, so the
//   replay never waits for a tween that can no longer finish.
// - The callback is read when the routine ends, so a second PreGameOver
//   call replaces the callback of a routine already running.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class BoxBase;
class GameController;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

enum class GameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::Component {
  ENGINE_COMPONENT(PreGameOverController)

 public:
  static constexpr const char* kMissSound = "missnote1";
  static constexpr float kMissSoundVolume = 0.1f;
  static constexpr int kSortingRaise = 100;
  // A falling note's copy ends this far below the hit line.
  static constexpr float kFallingNoteDrop = 1.5f;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseHalfSeconds = 0.15f;
  static constexpr int kPulseCount = 5;
  static constexpr float kBurstScale = 3;
  static constexpr float kBurstSeconds = 0.2f;
  static constexpr float kNoteReplayPause = 1;
  static constexpr float kDefaultSlowSeconds = 1;
  static constexpr float kDefaultPause = 0.5f;
  static constexpr int kLaneCount = 4;

  static inline engine::Ref<PreGameOverController> Instance;

  GameOverReason gameOverReason = GameOverReason::NONE;
  std::function<void()> onFinishPreGameOver;
  engine::Ref<BoxBase> missNoteTarget;
  engine::Ref<BoxBase> touchNoteTarget;
  int wrongTouchedLane = -1;
  engine::Ref<engine::Text> damageText;  // shown by the scene; the replays leave it alone

  void Awake() override;
  // Stores `onFinish` and starts the replay of the recorded reason on this
  // component; returns at once.
  void PreGameOver(std::function<void()> onFinish);

  // The replays, in slot order.
  virtual engine::Routine PlayAnimGameOverDefault();
  virtual engine::Routine PlayAnimGameOverByMissNote();
  virtual engine::Routine PlayAnimGameOverByTouchHurtNote();
  virtual engine::Routine PlayAnimGameOverByWrongNote();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  using DoneFlag = std::shared_ptr<bool>;
  enum class NoteReplay { Missed, Hurt, Wrong };

  // The three note replays: step A from its starter, then step B (sound,
  // a miss on the recorded lane, the bar, normal speed, the pause).
  engine::Routine PlayNoteReplay(NoteReplay kind);
  // Step A's start: the copy that plays (none: nothing to replay); it sets
  // `done` when its burst ends.
  engine::Ref<BoxBase> StartMissedNoteCopy(GameController& game, DoneFlag done);
  engine::Ref<BoxBase> StartHurtNoteCopy(GameController& game, DoneFlag done);
  engine::Ref<BoxBase> StartWrongTapNote(GameController& game, DoneFlag done);
  // Step B's lane; -1 (no character miss) when the record is gone.
  int StepBLane(NoteReplay kind) const;

  // A visible copy of `note` under `parent` at the note's world position
  // and local scale, raised above the running notes.
  static BoxBase* CopyNote(const BoxBase& note, engine::Transform* parent);
  static void Raise(engine::GameObject& copy);
  // Five pulses, then the burst; the copy is destroyed (hidden first when
  // `hideFirst`) and `done` set.
  static void PulseAndBurst(BoxBase& copy, bool hideFirst, DoneFlag done);
  // Step A's end: `done` set, or the copy destroyed from outside. (A plain
  // function: the routines take no shared handles as parameters.)
  static std::function<bool()> ReplayEnded(engine::Ref<BoxBase> copy, DoneFlag done);
  void InvokeFinish();

  static void PlayMissSound();
  static void MissOnLane(GameController* game, int lane);
  static int LaneOf(const engine::Ref<BoxBase>& note);
};
