#include "gameplay/DataEventHandler.h"

#include <algorithm>

void DataEventHandler::Awake() { ins = engine::Ref<DataEventHandler>(this); }

void DataEventHandler::TriggerEvent(float time) {
  std::vector<std::shared_ptr<DataNoteEvent>> due;
  for (const auto& event : listNoteEvents)
    if (event && !event->isTriggered && event->time <= time) due.push_back(event);
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->time < b->time; });
  for (const auto& event : due) {
    event->isTriggered = true;
    if (event->onTrigger) event->onTrigger();
  }
}
