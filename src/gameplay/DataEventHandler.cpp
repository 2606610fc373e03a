/*
 * Expands note events into single-moment records and fires or skips them as the music time passes.
 * Update feeds TriggerEvent, which shares CollectDue with SkipEventToTime; CollectDue compares the
 * time, step and beat with the earliest waiting moments and walks the records only when one has
 * passed. That walk also takes the next earliest moments without the records it collected, so both
 * callers must mark everything they were given.
 */
#include "gameplay/DataEventHandler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/GameStatic.h"
#include "chart/LevelData.h"
#include "engine/assets/TextAsset.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kStepsPerBeat = 4;

MusicController* CurrentMusic() {
  if (!GameStatic::ins) return nullptr;
  GameController* game = GameStatic::ins->gameController.get();
  return game ? game->musicController.get() : nullptr;
}

// The whole units (`perBeat` of them a beat) reached at `time` at tempo
// `bpm`, counted from the start of the first tempo interval of the current
// chart that holds `time` (its count there given by `startCount`), or from
// 0 when none does. The tempo is the music's, not the interval's.
template <class StartCount>
int CountAt(float time, int bpm, double perBeat, StartCount startCount) {
  // The interval includes its start and excludes its end, so a time on a boundary belongs to the
  // later one. At 120 bpm, 2 seconds into an interval, steps give 2 * 120 * 4 / 60 = 16 on top of
  // the start count.
  const MusicController* music = CurrentMusic();
  const LevelData* chart = music ? music->levelData.get() : nullptr;
  if (chart) {
    for (const BPMInfo& interval : chart->listBPMChanged) {
      if (interval.startTime <= time && time < interval.endTime)
        return startCount(interval) +
               static_cast<int>((static_cast<double>(time) - interval.startTime) * bpm * perBeat / kSecondsPerMinute);
    }
  }
  return static_cast<int>(static_cast<double>(time) * bpm * perBeat / kSecondsPerMinute);
}

}  // namespace

// The earliest moments are not copied: momentsOf_ points into the other object's records, so the
// copy has to take its own.
DataEventHandler::DataEventHandler(const DataEventHandler& other)
    : engine::Component(other),
      listNoteEventsDataRuntime(other.listNoteEventsDataRuntime),
      isShakePostion(other.isShakePostion),
      isShakeRotation(other.isShakeRotation),
      isShakeScale(other.isShakeScale),
      eventData(other.eventData),
      exported_(other.exported_) {
  for (const auto& event : other.listNoteEvents)
    listNoteEvents.push_back(event ? std::make_shared<Kovra::NoteEventItem>(*event) : nullptr);
}

void DataEventHandler::Awake() { ins = engine::Ref<DataEventHandler>(this); }

void DataEventHandler::Start() { ExportNoteEventData(); }

void DataEventHandler::Update() {
  if (listNoteEvents.empty() || !Kovra::EventHandler::ins || !GameStatic::ins) return;
  GameController* game = GameStatic::ins->gameController.get();
  if (!game || !game->isPlaying() || !game->musicController) return;
  TriggerEvent(game->musicController->GetCurrentTimePlay());
}

void DataEventHandler::ExportNoteEventData() {
  exported_ = true;
  listNoteEventsDataRuntime.clear();
  // Clearing a vector keeps its storage, so a rebuilt list can have the same address and size as
  // before. Without this reset the old moments would pass for current.
  momentsOf_ = nullptr;
  for (const auto& event : listNoteEvents) {
    if (!event) continue;
    // Each record carries one kind of moment and 0 for the other two. Times 12.5 and 30 with beat
    // 64 give (12.5, 0, 0), (30, 0, 0) and (0, 0, 64).
    const auto add = [&](float time, int step, int beat) {
      listNoteEventsDataRuntime.emplace_back(event->noteID, event->noteTag, event->eventName, event->eventData1,
                                             event->eventData2, event->eventData3, time, event->mustHitSection, step,
                                             beat);
    };
    for (float time : event->startTimes) add(time, 0, 0);
    for (int step : event->curSteps) add(0, step, 0);
    for (int beat : event->curBeats) add(0, 0, beat);
  }
}

int DataEventHandler::GetCurStepByTime(float time, int bpm) {
  return CountAt(time, bpm, kStepsPerBeat, [](const BPMInfo& interval) { return interval.curStepAtStartTime; });
}

int DataEventHandler::GetCurBeatByTime(float time, int bpm) {
  return CountAt(time, bpm, 1, [](const BPMInfo& interval) { return interval.curBeatAtStartTime; });
}

void DataEventHandler::TakeNextMoments(float time, int step, int beat, std::vector<size_t>* due) {
  // These limits stay when no record waits for that kind of moment, and no time, step or beat
  // exceeds them, so that kind never starts a walk.
  nextTime_ = std::numeric_limits<float>::infinity();
  nextStep_ = nextBeat_ = std::numeric_limits<int>::max();
  for (size_t i = 0; i < listNoteEventsDataRuntime.size(); ++i) {
    const NoteEventData& record = listNoteEventsDataRuntime[i];
    if (record.isTrigger) continue;
    // A due record is about to be marked: it waits no longer.
    if (due && record.IsDue(time, step, beat)) {
      due->push_back(i);
      continue;
    }
    if (record.startTime > 0) nextTime_ = std::min(nextTime_, record.startTime);
    if (record.curStep > 0) nextStep_ = std::min(nextStep_, record.curStep);
    if (record.curBeat > 0) nextBeat_ = std::min(nextBeat_, record.curBeat);
  }
  momentsOf_ = listNoteEventsDataRuntime.data();
  momentsCount_ = listNoteEventsDataRuntime.size();
}

bool DataEventHandler::NextMomentsAreCurrent() const {
  return momentsOf_ == listNoteEventsDataRuntime.data() && momentsCount_ == listNoteEventsDataRuntime.size();
}

void DataEventHandler::CollectDue(float time, std::vector<size_t>& due) {
  // A time skip may ask before the first frame.
  if (!exported_) ExportNoteEventData();
  // With no `due` list this pass only takes the minimums; the zeros are not read.
  if (!NextMomentsAreCurrent()) TakeNextMoments(0, 0, 0, nullptr);
  const MusicController* music = CurrentMusic();
  const int bpm = music ? music->bpm : 0;
  const int step = GetCurStepByTime(time, bpm);
  const int beat = GetCurBeatByTime(time, bpm);
  // The comparisons are strict: a record at step 16 starts a walk once step 17 is reached. This
  // test must pass whenever NoteEventData::IsDue could accept a waiting record, so the two have to
  // change together.
  if (!(nextTime_ < time) && !(nextStep_ < step) && !(nextBeat_ < beat)) return;
  TakeNextMoments(time, step, beat, &due);
}

void DataEventHandler::TriggerEvent(float time) {
  // Leaving before CollectDue matters: collected records drop out of the earliest moments, and
  // unmarked ones might then not be looked for in time.
  if (!Kovra::EventHandler::ins) return;
  std::vector<size_t> due;
  CollectDue(time, due);
  for (size_t i : due) {
    // A callback may rebuild the records; only the ones still there are asked.
    if (i >= listNoteEventsDataRuntime.size()) break;
    NoteEventData& record = listNoteEventsDataRuntime[i];
    // Marked before the bus is asked, so a callback that triggers events again does not collect
    // this record a second time, and `record` is not touched after a callback may have rebuilt the
    // list.
    record.isTrigger = true;
    const auto question = Kovra::EventHandler::NoteData(record.id, record.tag, record.mustHitSection);
    // The bus is tested again because an earlier callback in this loop may have removed it.
    if (Kovra::EventHandler::ins) Kovra::EventHandler::ins->HandleEvent(this, GameEventPoint::DATA_MUSIC_TRIGGER, question);
  }
}

void DataEventHandler::SkipEventToTime(float time) {
  std::vector<size_t> due;
  CollectDue(time, due);
  for (size_t i : due) listNoteEventsDataRuntime[i].isTrigger = true;
}

void DataEventHandler::SetData(std::shared_ptr<engine::TextAsset> asset) { eventData = std::move(asset); }

void DataEventHandler::RemapReferences(const engine::CloneMap& map) {
  // Each event's callback is remapped in place, which relies on the copy constructor having given
  // this object its own events.
  for (const auto& event : listNoteEvents)
    if (event) event->onTrigger.RemapReferences(map);
}
