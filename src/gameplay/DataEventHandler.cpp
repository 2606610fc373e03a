#include "gameplay/DataEventHandler.h"

#include "app/GameStatic.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"

DataEventHandler::DataEventHandler(const DataEventHandler& other)
    : engine::Component(other),
      listNoteEventsDataRuntime(other.listNoteEventsDataRuntime),
      isShakePostion(other.isShakePostion),
      isShakeRotation(other.isShakeRotation),
      isShakeScale(other.isShakeScale),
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
  for (const auto& event : listNoteEvents) {
    if (!event) continue;
    for (float at : event->startTimes)
      listNoteEventsDataRuntime.push_back({event->noteID, event->noteTag, event->eventName, at, event->mustHitSection});
  }
}

void DataEventHandler::TriggerEvent(float time) {
  Kovra::EventHandler* bus = Kovra::EventHandler::ins.get();
  if (!bus) return;
  // A time skip may ask before the first frame.
  if (!exported_) ExportNoteEventData();
  std::vector<size_t> due;
  for (size_t i = 0; i < listNoteEventsDataRuntime.size(); ++i) {
    const NoteEventData& record = listNoteEventsDataRuntime[i];
    if (!record.isTrigger && record.startTime > 0 && record.startTime < time) due.push_back(i);
  }
  for (size_t i : due) {
    // A callback may rebuild the records; only the ones still there are asked.
    if (i >= listNoteEventsDataRuntime.size()) break;
    NoteEventData& record = listNoteEventsDataRuntime[i];
    record.isTrigger = true;
    const auto question = Kovra::EventHandler::NoteData(record.id, record.tag, record.mustHitSection);
    if (Kovra::EventHandler::ins) Kovra::EventHandler::ins->HandleEvent(this, GameEventPoint::DATA_MUSIC_TRIGGER, question);
  }
}

void DataEventHandler::RemapReferences(const engine::CloneMap& map) {
  for (const auto& event : listNoteEvents)
    if (event) event->onTrigger.RemapReferences(map);
}
