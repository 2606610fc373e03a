#pragma once
// Kovra::EventItem and NoteEventItem: one chart event of a stage, bound to a
// moment of the game and, for note events, to a note by id, tag and side.
// `onTrigger` runs when the event fires (after `delayTime` seconds when it
// is above 0). The chart-event work adds the event kinds and their data.
#include <functional>
#include <string>

#include "gameplay/GameEventPoint.h"

namespace Kovra {

struct EventItem {
  virtual ~EventItem() = default;
  std::string name;
  GameEventPoint eventType = GameEventPoint::NONE;
  std::function<void()> onTrigger;
  float delayTime = 0;
};

struct NoteEventItem : EventItem {
  int noteID = -1;
  std::string noteTag;
  std::string eventName;
  std::string eventData1, eventData2, eventData3;
  std::string mappingEventData1, mappingEventData2, mappingEventData3;
  bool mustHitSection = false;
  int triggerType = 0;  // the chart event kind
  bool ignoreGenerateNote = false;  // at GENERATE_NOTE: true vetoes the note
};

}  // namespace Kovra
