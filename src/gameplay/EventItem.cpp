#include "gameplay/EventItem.h"

#include <algorithm>
#include <utility>

namespace Kovra {

NoteEventItem::NoteEventItem(int id, std::string tag, std::string chartEventName, std::string data1,
                             std::string data2, std::string data3, bool playerSide, GameEventPoint point,
                             float startTime)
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
}

void NoteEventItem::AddTime(float time) {
  if (!(time >= 0)) return;
  const auto at = std::lower_bound(startTimes.begin(), startTimes.end(), time);
  if (at != startTimes.end() && *at == time) return;
  startTimes.insert(at, time);
}

}  // namespace Kovra
