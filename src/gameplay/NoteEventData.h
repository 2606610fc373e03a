#pragma once
// NoteEventData: one moment of a stage's chart event, as the chart-event
// runner expands it: the note it concerns (id, tag, side), the chart event's
// name and values, and when it is due: at one music time (`startTime`), one
// 16th-note step (`curStep`) or one beat (`curBeat`); the other two are 0.
// A record with all three 0 is never due. `isTrigger` marks it fired (or
// skipped): a record fires once.
#include <string>
#include <utility>

struct NoteEventData {
  NoteEventData() = default;
  NoteEventData(int id, std::string tag, std::string eventName, std::string eventData1, std::string eventData2,
                std::string eventData3, float startTime, bool mustHitSection, int curStep = 0, int curBeat = 0)
      : id(id),
        tag(std::move(tag)),
        eventName(std::move(eventName)),
        eventData1(std::move(eventData1)),
        eventData2(std::move(eventData2)),
        eventData3(std::move(eventData3)),
        startTime(startTime),
        mustHitSection(mustHitSection),
        curStep(curStep),
        curBeat(curBeat) {}

  int id = 0;
  std::string tag;
  std::string eventName;
  std::string eventData1, eventData2, eventData3;
  float startTime = 0;
  bool mustHitSection = false;
  int curStep = 0;
  int curBeat = 0;
  bool isTrigger = false;

  // Due at music time `time`, where the chart has reached `step` and `beat`:
  // not fired yet and one of its moments strictly passed.
  bool IsDue(float time, int step, int beat) const {
    if (isTrigger) return false;
    return (startTime > 0 && startTime < time) || (curStep > 0 && curStep < step) || (curBeat > 0 && curBeat < beat);
  }
};
