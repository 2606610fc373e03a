#pragma once
// KovraWeekClear: the panel the result scene shows after the last song of a
// story week. Its continue button hands over to the result scene, which
// clears the week (its coin bonus is paid there) and goes on to the next
// week's first song. A second press while that runs does nothing.
#include "engine/core/Component.h"

class KovraWeekClear : public engine::Component {
  ENGINE_COMPONENT(KovraWeekClear)

 public:
  void OnEnable() override { continued_ = false; }
  void OnClickContinue();

 private:
  bool continued_ = false;
};
