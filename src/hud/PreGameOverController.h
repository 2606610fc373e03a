#pragma once
// PreGameOverController: the screen that presents why a game was lost
// before the lose sequence runs. A scene that has one carries it on one of
// its objects; `Instance` is the one created last (none in scenes without
// it). The game controller writes the reason and the boxes involved, then
// calls PreGameOver with the lose sequence as `onFinish`.
//
// So far the presentation is empty: PreGameOver calls `onFinish` at once.
// The HUD work adds the presentations of each reason.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoxBase;

enum class GameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::Component {
  ENGINE_COMPONENT(PreGameOverController)

 public:
  static inline engine::Ref<PreGameOverController> Instance;

  GameOverReason gameOverReason = GameOverReason::NONE;
  int wrongTouchedLane = -1;
  engine::Ref<BoxBase> touchNoteTarget;
  engine::Ref<BoxBase> missNoteTarget;

  void Awake() override;
  void PreGameOver(std::function<void()> onFinish);

  void RemapReferences(const engine::CloneMap& map) override;
};
