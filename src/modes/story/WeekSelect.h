#pragma once
// WeekSelect: the week-selection screen. So far only its instance: `ins` is
// the screen created last, set when it is created; as a Ref it reads empty
// once that screen's scene is gone, which is how the play state tells that
// the screen is not showing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WeekSelect : public engine::Component {
  ENGINE_COMPONENT(WeekSelect)

 public:
  static inline engine::Ref<WeekSelect> ins;

  void Awake() override;
};
