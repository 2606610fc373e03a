/*
 * Builds note events and keeps their trigger moments in sorted lists. The constructor passes its
 * own moments through the same Add methods that callers use, so one rule on range and duplicates
 * covers both.
 */
#include "gameplay/EventItem.h"

#include <algorithm>
#include <utility>

namespace Kovra {

// The mapping values and the effect are read from members, since the parameters are already moved
// from; this relies on the members' declaration order.
NoteEventItem::NoteEventItem(int id, std::string tag, std::string chartEventName, std::string data1,
                             std::string data2, std::string data3, bool playerSide, GameEventPoint point,
                             float startTime, int curStep, int curBeat)
    : noteID(id),
      noteTag(std::move(tag)),
      eventName(std::move(chartEventName)),
      eventData1(std::move(data1)),
      eventData2(std::move(data2)),
      eventData3(std::move(data3)),
      mappingEventData1(eventData1),
      mappingEventData2(eventData2),
      mappingEventData3(eventData3),
      mustHitSection(playerSide),
      triggerType(ChartEventTypeFromName(eventName)) {
  name = eventName;
  eventType = point;
  AddTime(startTime);
  AddCurStep(curStep);
  AddCurBeat(curBeat);
}

namespace {

template <class T>
void InsertOnce(std::vector<T>& sorted, T value) {
  // The first element not below the value is either its duplicate or its insertion point: 3 into
  // {1, 5} goes before 5.
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), value);
  if (at != sorted.end() && *at == value) return;
  sorted.insert(at, value);
}

}  // namespace

void NoteEventItem::AddTime(float time) {
  if (time >= 0) InsertOnce(startTimes, time);
}

void NoteEventItem::AddCurStep(int step) {
  // Unlike a time, 0 is left out here: it is the constructor's default and stands for no step.
  if (step > 0) InsertOnce(curSteps, step);
}

void NoteEventItem::AddCurBeat(int beat) {
  if (beat > 0) InsertOnce(curBeats, beat);
}

}  // namespace Kovra
