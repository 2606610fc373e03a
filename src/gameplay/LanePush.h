#pragma once
// LanePush: the press of one lane target of a tap area. Its local y moves
// to a depth and, for a one-shot press, back to 0; each move lasts
// kMoveSeconds of scaled game time on the tween library's default ease,
// starting from where the target stands; as with a tween, the frame of the
// press itself adds no time, whichever component steps first. One LanePush lives on each lane
// target and every press restarts it, so a press makes no new object (a
// tween per press would allocate on every tap).
#include <cstdint>

#include "engine/core/Component.h"

class LanePush : public engine::Component {
  ENGINE_COMPONENT(LanePush)

 public:
  static constexpr float kMoveSeconds = 0.1f;

  // Moves to `depth`; then back to 0 when `returnAfter`.
  void Press(float depth, bool returnAfter);
  // Moves back to 0.
  void Release();
  bool isMoving() const { return moving_; }

  void Update() override;

 private:
  void MoveTo(float y);

  float from_ = 0;
  float to_ = 0;
  float elapsed_ = 0;
  int64_t startFrame_ = -1;
  bool moving_ = false;
  bool returnAfter_ = false;
};
