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
    default:
      StartCoroutine(PlayAnimGameOverDefault());
      break;
  }
}

engine::Routine PreGameOverController::PlayAnimGameOverDefault() {
  PlayMissSound();
  if (GameController* game = RunningGame()) {
    game->StartSlowMotion();
    std::uniform_int_distribution<int> pick(0, kLaneCount - 1);
    MissOnLane(game, pick(RandomUtil::Generator()));
  }
  co_await engine::WaitForSeconds(kDefaultSlowSeconds);
  if (GameController* game = RunningGame()) {
    game->FinishSlowMotion();
    if (game->healthBar) game->healthBar->UpdateBar();
  }
  co_await engine::WaitForSeconds(kDefaultPause);
  InvokeFinish();
}

engine::Routine PreGameOverController::PlayAnimGameOverByMissNote() {
  GameController* game = RunningGame();
  if (game) game->StartSlowMotion();
  auto done = std::make_shared<bool>(false);
  engine::Ref<BoxBase> copy;
  if (BoxBase* note = missNoteTarget.get(); note && game) {
    BoxBase* made = CopyNote(*note, note->transform()->parent());
    copy = engine::Ref<BoxBase>(made);
    const engine::Transform* line = game->GetPerfectArea(note->isNoteDownToUp);
    float targetY = line ? line->position().y : note->transform()->position().y;
    if (!note->isNoteDownToUp) targetY -= kFallingNoteDrop;
    engine::Ref<GameController> owner(game);
    const int lane = note->lane;
    engine::DoMoveY(made->transform(), targetY, kMoveSeconds).OnComplete([copy, owner, lane, done] {
      if (!copy) return;
      PlayMissSound();
      MissOnLane(owner.get(), lane);
      PulseAndBurst(*copy, true, done);
    });
  } else {
    *done = true;
  }
  co_await engine::WaitUntil(ReplayEnded(copy, done));
  co_await FinishNoteReplay(LaneOf(missNoteTarget));
}

engine::Routine PreGameOverController::PlayAnimGameOverByTouchHurtNote() {
  GameController* game = RunningGame();
  if (game) game->StartSlowMotion();
  auto done = std::make_shared<bool>(false);
  engine::Ref<BoxBase> copy;
  if (BoxBase* note = touchNoteTarget.get(); note && game) {
    BoxBase* made = CopyNote(*note, game->transform());
    copy = engine::Ref<BoxBase>(made);
    // The touch hid the head; a long note's replay keeps it hidden.
    if (!made->IsLongNote() && made->icon) made->icon->set_enabled(true);
    PlayMissSound();
    MissOnLane(game, made->lane);
    PulseAndBurst(*made, true, done);
  } else {
    *done = true;
  }
  co_await engine::WaitUntil(ReplayEnded(copy, done));
  co_await FinishNoteReplay(LaneOf(touchNoteTarget));
}

engine::Routine PreGameOverController::PlayAnimGameOverByWrongNote() {
  GameController* game = RunningGame();
  if (game) game->StartSlowMotion();
  auto done = std::make_shared<bool>(false);
  engine::Ref<BoxBase> copy;
  const int lane = wrongTouchedLane;
  const bool laneKnown = lane >= 0 && lane < kLaneCount;
  engine::GameObject* made = game && laneKnown && game->boxSquarePrefab
                                 ? engine::Instantiate(*game->boxSquarePrefab, game->transform())
                                 : nullptr;
  if (BoxBase* note = made ? made->GetComponent<BoxBase>() : nullptr) {
    copy = engine::Ref<BoxBase>(note);
    note->SetInfo(game);
    note->initBox(0, 0, {0, 0, 0}, lane, 0, false, true, "", 0, -1, 0);
    note->setScaleBox(1);
    const auto effects = game->GetListTouchEffect();
    if (lane < static_cast<int>(effects.size()) && effects[lane] && !effects[lane]->spriteList.empty() &&
        note->icon)
      note->icon->sprite = effects[lane]->spriteList.front();
    const engine::Transform* spawn = game->GetDefaultBoxPos(false, false)[lane].get();
    const engine::Transform* line = game->GetPerfectArea(game->isNoteDownToUp);
    note->transform()->set_position({spawn ? spawn->position().x : 0, line ? line->position().y : 0, 0});
    made->SetActive(true);
    Raise(*made);
    PlayMissSound();
    MissOnLane(game, lane);
    PulseAndBurst(*note, false, done);
  } else {
    if (made) engine::Destroy(made);
    *done = true;
  }
  co_await engine::WaitUntil(ReplayEnded(copy, done));
  co_await FinishNoteReplay(laneKnown ? lane : -1);
}

BoxBase* PreGameOverController::CopyNote(const BoxBase& note, engine::Transform* parent) {
  engine::GameObject* made = engine::Instantiate(*note.gameObject(), parent);
  made->transform()->set_position(note.transform()->position());
  made->transform()->set_localScale(note.transform()->localScale());
  made->SetActive(true);
  Raise(*made);
  return made->GetComponent<BoxBase>();
}

void PreGameOverController::Raise(engine::GameObject& copy) {
  for (engine::SpriteRenderer* renderer : copy.GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder += kSortingRaise;
}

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
  const bool hasCopy = static_cast<bool>(copy);
  return [copy, done, hasCopy] { return *done || (hasCopy && !copy); };
}

engine::Routine PreGameOverController::FinishNoteReplay(int lane) {
  PlayMissSound();
  if (GameController* game = RunningGame()) {
    MissOnLane(game, lane);
    if (game->healthBar) game->healthBar->UpdateBar();
    game->FinishSlowMotion();
  }
  co_await engine::WaitForSeconds(kNoteReplayPause);
  InvokeFinish();
}

void PreGameOverController::InvokeFinish() {
  if (onFinishPreGameOver) onFinishPreGameOver();
}

void PreGameOverController::PlayMissSound() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kMissSound, "", kMissSoundVolume);
}

void PreGameOverController::MissOnLane(GameController* game, int lane) {
  if (!game || lane < 0 || !game->mapData) return;
  if (Character* player = game->mapData->myPlayer.get()) player->MissNote(lane);
}

int PreGameOverController::LaneOf(const engine::Ref<BoxBase>& note) { return note ? note->lane : -1; }

void PreGameOverController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(touchNoteTarget);
  map.Remap(missNoteTarget);
  map.Remap(damageText);
}
