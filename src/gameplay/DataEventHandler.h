#pragma once
// DataEventHandler: the runner of a stage's timed chart data events (`ins`,
// the one created last; a stage may carry one on itself or a child).
// TriggerEvent(t) fires, in time order, every event not fired yet whose
// time is at or before t; each fires once. The shake switches pick the
// kinds a screen-shake event uses. The chart-event work adds the events'
// kinds and the beat queries.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct DataNoteEvent {
  float time = 0;
  std::function<void()> onTrigger;
  bool isTriggered = false;
};

class DataEventHandler : public engine::Component {
  ENGINE_COMPONENT(DataEventHandler)

 public:
  static inline engine::Ref<DataEventHandler> ins;

  std::vector<std::shared_ptr<DataNoteEvent>> listNoteEvents;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;

  void Awake() override;
  void TriggerEvent(float time);
};
