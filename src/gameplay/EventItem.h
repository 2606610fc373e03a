#pragma once
// Kovra::EventItem and NoteEventItem: one chart event of a stage, bound to a
// moment of the game and, for note events, to a note by id, tag and side.
// `onTrigger` holds the callbacks the stage binds ("Type.Method" persistent
// listeners, which a copy of the stage keeps); it runs when the event fires
// (after `delayTime` seconds when it is above 0). A note event names its
// chart effect (`triggerType`, read from its event name) with up to three
// values: the chart's own (`eventData1`..3) and the ones the effect reads
// (`mappingEventData1`..3, copies a stage may change), and the moments at
// which the stage's chart-event runner asks for it: music times in seconds
// (`startTimes`), 16th-note steps (`curSteps`) and beats (`curBeats`).
#include <string>
#include <vector>

#include "engine/ui/EventAction.h"
#include "gameplay/ChartEventType.h"
#include "gameplay/GameEventPoint.h"

namespace Kovra {

struct EventItem {
  virtual ~EventItem() = default;
  std::string name;
  GameEventPoint eventType = GameEventPoint::NONE;
  engine::EventAction<> onTrigger;
  float delayTime = 0;
};

struct NoteEventItem : EventItem {
  NoteEventItem() = default;
  // `name` and the mapping values copy the event's; the effect is the
  // event name read as a ChartEventType; the three moments go through
  // AddTime, AddCurStep and AddCurBeat.
  NoteEventItem(int id, std::string tag, std::string chartEventName, std::string data1, std::string data2,
                std::string data3, bool playerSide, GameEventPoint point, float startTime, int curStep = 0,
                int curBeat = 0);

  int noteID = -1;
  std::string noteTag;
  std::string eventName;
  std::string eventData1, eventData2, eventData3;
  std::string mappingEventData1, mappingEventData2, mappingEventData3;
  bool mustHitSection = false;
  ChartEventType triggerType = ChartEventType::None;
  bool ignoreGenerateNote = false;  // at GENERATE_NOTE: true vetoes the note
  std::vector<float> startTimes;    // ascending, no duplicates, none below 0
  std::vector<int> curSteps;        // ascending, no duplicates, all above 0
  std::vector<int> curBeats;        // ascending, no duplicates, all above 0

  // Keeps startTimes ascending; a time below 0 or one already listed is ignored.
  void AddTime(float time);
  // Keep their lists ascending; a value of 0 or less or one already listed
  // is ignored.
  void AddCurStep(int step);
  void AddCurBeat(int beat);
};

}  // namespace Kovra
