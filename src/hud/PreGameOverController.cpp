/*
 * Plays the scene between the fatal damage and the lose sequence. PreGameOver stores the callback
 * and starts one coroutine chosen by gameOverReason; the three note reasons share PlayNoteReplay,
 * which starts slow motion, has a starter build the note's copy, and waits. The copy's tweens
 * report back through a shared flag that PulseAndBurst sets and ReplayEnded polls. The routine
 * then plays the miss, redraws the bar, restores normal speed and calls InvokeFinish. The reason
 * and its note or lane must therefore be recorded before PreGameOver is called.
 */
#include "hud/PreGameOverController.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "ui/ImageAnimate.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"
#include "hud/RunningGame.h"
#include "media/AudioManager2.h"
#include "util/RandomUtil.h"

void PreGameOverController::Awake() { Instance = engine::Ref<PreGameOverController>(this); }

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
  onFinishPreGameOver = std::move(onFinish);
  switch (gameOverReason) {
    case GameOverReason::HURT_NOTE:
      StartCoroutine(PlayAnimGameOverByTouchHurtNote());
      break;
    case GameOverReason::WRONG_NOTE:
      StartCoroutine(PlayAnimGameOverByWrongNote());
      break;
    case GameOverReason::MISS_NOTE:
      StartCoroutine(PlayAnimGameOverByMissNote());
      break;
    // NONE and OP_DAMAGE land here: neither has a recorded note to replay.
    default:
      StartCoroutine(PlayAnimGameOverDefault());
      break;
  }
}

engine::Routine PreGameOverController::PlayAnimGameOverDefault() {
  PlayMissSound();
  if (GameController* game = RunningGame()) {
    game->StartSlowMotion();
    // Both ends of the distribution are inclusive, so this picks a lane from 0 to 3.
    std::uniform_int_distribution<int> pick(0, kLaneCount - 1);
    MissOnLane(game, pick(RandomUtil::Generator()));
  }
  co_await engine::WaitForSeconds(kDefaultSlowSeconds);
  // The game is looked up again after the wait instead of keeping the earlier pointer, which could
  // have gone stale while the routine slept.
  if (GameController* game = RunningGame()) {
    game->FinishSlowMotion();
    if (game->healthBar) game->healthBar->UpdateBar();
  }
  co_await engine::WaitForSeconds(kDefaultPause);
  InvokeFinish();
}

engine::Routine PreGameOverController::PlayAnimGameOverByMissNote() { return PlayNoteReplay(NoteReplay::Missed); }

engine::Routine PreGameOverController::PlayAnimGameOverByTouchHurtNote() { return PlayNoteReplay(NoteReplay::Hurt); }

engine::Routine PreGameOverController::PlayAnimGameOverByWrongNote() { return PlayNoteReplay(NoteReplay::Wrong); }

engine::Routine PreGameOverController::PlayNoteReplay(NoteReplay kind) {
  // Shared between this routine and the tween callbacks, so the flag stays valid whichever of them
  // ends first.
  auto done = std::make_shared<bool>(false);
  engine::Ref<BoxBase> copy;
  if (GameController* game = RunningGame()) {
    game->StartSlowMotion();
    switch (kind) {
      case NoteReplay::Missed:
        copy = StartMissedNoteCopy(*game, done);
        break;
      case NoteReplay::Hurt:
        copy = StartHurtNoteCopy(*game, done);
        break;
      case NoteReplay::Wrong:
        copy = StartWrongTapNote(*game, done);
        break;
    }
  }
  // With no copy there is no burst to set the flag; setting it here lets the wait below pass
  // instead of hanging.
  if (!copy) *done = true;
  co_await engine::WaitUntil(ReplayEnded(copy, done));

  PlayMissSound();
  if (GameController* game = RunningGame()) {
    MissOnLane(game, StepBLane(kind));
    if (game->healthBar) game->healthBar->UpdateBar();
    game->FinishSlowMotion();
  }
  co_await engine::WaitForSeconds(kNoteReplayPause);
  InvokeFinish();
}

engine::Ref<BoxBase> PreGameOverController::StartMissedNoteCopy(GameController& game, DoneFlag done) {
  BoxBase* note = missNoteTarget.get();
  if (!note) return {};
  engine::Ref<BoxBase> copy(CopyNote(*note, note->transform()->parent()));
  const engine::Transform* line = game.GetPerfectArea(note->isNoteDownToUp);
  // An upward note's copy stops on the hit line and a falling one passes it: with the line at y =
  // -3, the falling copy ends at -4.5. Without a line, the note's own height is the base.
  float targetY = line ? line->position().y : note->transform()->position().y;
  if (!note->isNoteDownToUp) targetY -= kFallingNoteDrop;
  engine::Ref<GameController> owner(&game);
  // Taken by value now, since the recorded note may be destroyed before the move completes.
  const int lane = note->lane;
  engine::DoMoveY(copy->transform(), targetY, kMoveSeconds).OnComplete([copy, owner, lane, done] {
    if (!copy) return;
    PlayMissSound();
    MissOnLane(owner.get(), lane);
    PulseAndBurst(*copy, true, done);
  });
  return copy;
}

// The copy stays where the note was touched, so sound, miss and pulses start at once instead of
// after a move.
engine::Ref<BoxBase> PreGameOverController::StartHurtNoteCopy(GameController& game, DoneFlag done) {
  BoxBase* note = touchNoteTarget.get();
  if (!note) return {};
  BoxBase* copy = CopyNote(*note, game.transform());
  // The touch hid the head; a long note's replay keeps it hidden.
  if (!copy->IsLongNote() && copy->icon) copy->icon->set_enabled(true);
  PlayMissSound();
  MissOnLane(&game, copy->lane);
  PulseAndBurst(*copy, true, done);
  return engine::Ref<BoxBase>(copy);
}

engine::Ref<BoxBase> PreGameOverController::StartWrongTapNote(GameController& game, DoneFlag done) {
  const int lane = wrongTouchedLane;
  // This check also protects the index into the spawn positions further down, which has no test of
  // its own.
  if (lane < 0 || lane >= kLaneCount || !game.boxSquarePrefab) return {};
  engine::GameObject* made = engine::Instantiate(*game.boxSquarePrefab, game.transform());
  BoxBase* note = made->GetComponent<BoxBase>();
  if (!note) {
    engine::Destroy(made);
    return {};
  }
  note->SetInfo(&game);
  note->initBox(0, 0, {0, 0, 0}, lane, 0, false, true, "", 0, -1, 0);
  note->setScaleBox(1);
  const auto effects = game.GetListTouchEffect();
  if (lane < static_cast<int>(effects.size()) && effects[lane] && !effects[lane]->spriteList.empty() && note->icon)
    note->icon->sprite = effects[lane]->spriteList.front();
  const engine::Transform* spawn = game.GetDefaultBoxPos(false, false)[lane].get();
  const engine::Transform* line = game.GetPerfectArea(game.isNoteDownToUp);
  // The x comes from the lane's spawn point and the y from the hit line, so the note appears where
  // the wrong tap would have counted.
  note->transform()->set_position({spawn ? spawn->position().x : 0, line ? line->position().y : 0, 0});
  made->SetActive(true);
  Raise(*made);
  PlayMissSound();
  MissOnLane(&game, lane);
  PulseAndBurst(*note, false, done);
  return engine::Ref<BoxBase>(note);
}

// Called after step A's wait, so a recorded note destroyed during the replay gives -1 even if its
// copy played to the end.
int PreGameOverController::StepBLane(NoteReplay kind) const {
  switch (kind) {
    case NoteReplay::Missed:
      return LaneOf(missNoteTarget);
    case NoteReplay::Hurt:
      return LaneOf(touchNoteTarget);
    case NoteReplay::Wrong:
      return wrongTouchedLane >= 0 && wrongTouchedLane < kLaneCount ? wrongTouchedLane : -1;
  }
  return -1;
}

BoxBase* PreGameOverController::CopyNote(const BoxBase& note, engine::Transform* parent) {
  engine::GameObject* made = engine::Instantiate(*note.gameObject(), parent);
  made->transform()->set_position(note.transform()->position());
  made->transform()->set_localScale(note.transform()->localScale());
  made->SetActive(true);
  Raise(*made);
  return made->GetComponent<BoxBase>();
}

// Adding the same amount to each renderer keeps their order within the copy: orders 2 and 5 become
// 102 and 105.
void PreGameOverController::Raise(engine::GameObject& copy) {
  for (engine::SpriteRenderer* renderer : copy.GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder += kSortingRaise;
}

// Each loop grows to 1.3 times the scale and returns, so loops join without a jump. Five loops of
// 0.3 s and a 0.2 s burst to three times the scale make 1.7 s of game time. If the copy disappears
// on the way, the callbacks return without setting the flag, and ReplayEnded notices the loss
// instead.
void PreGameOverController::PulseAndBurst(BoxBase& copy, bool hideFirst, DoneFlag done) {
  engine::Transform* shape = copy.transform();
  const engine::Vec3 scale = shape->localScale();
  engine::Ref<engine::Transform> target(shape);
  engine::NewSequence()
      .Append(engine::DoScale(shape, scale * kPulseScale, kPulseHalfSeconds))
      .Append(engine::DoScale(shape, scale, kPulseHalfSeconds))
      .SetLoops(kPulseCount)
      .OnComplete([target, scale, hideFirst, done] {
        if (!target) return;
        engine::DoScale(target.get(), scale * kBurstScale, kBurstSeconds).OnComplete([target, hideFirst, done] {
          if (!target) return;
          engine::GameObject* object = target->gameObject();
          if (hideFirst) object->SetActive(false);
          engine::Destroy(object);
          *done = true;
        });
      });
}

std::function<bool()> PreGameOverController::ReplayEnded(engine::Ref<BoxBase> copy, DoneFlag done) {
  // Remembered up front, because an empty Ref alone can't tell a copy that was destroyed from one
  // that never existed.
  const bool hasCopy = static_cast<bool>(copy);
  return [copy, done, hasCopy] { return *done || (hasCopy && !copy); };
}

void PreGameOverController::InvokeFinish() {
  if (onFinishPreGameOver) onFinishPreGameOver();
}

void PreGameOverController::PlayMissSound() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kMissSound, "", kMissSoundVolume);
}

void PreGameOverController::MissOnLane(GameController* game, int lane) {
  // A negative lane is the agreed value for "no record", so callers can pass it on without
  // checking.
  if (!game || lane < 0 || !game->mapData) return;
  if (Character* player = game->mapData->myPlayer.get()) player->MissNote(lane);
}

int PreGameOverController::LaneOf(const engine::Ref<BoxBase>& note) { return note ? note->lane : -1; }

void PreGameOverController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(touchNoteTarget);
  map.Remap(missNoteTarget);
  map.Remap(damageText);
}
