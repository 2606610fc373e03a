#pragma once
// DataEventHandler: the runner of a stage's timed chart events (`ins`, the
// one created last; the game's set-up registers the stage's own). Its note
// events (`listNoteEvents`) are expanded once, before its first frame, into
// one record per start time, in list order (`listNoteEventsDataRuntime`).
// Every frame in which the running game plays and an event bus exists it
// calls TriggerEvent with the music time. TriggerEvent(t) collects, in list
// order, every record not fired yet whose start time lies above 0 and below
// t, then marks each and asks the bus at DATA_MUSIC_TRIGGER with its note
// id, tag and side; without a bus nothing fires and the records wait. The
// shake switches pick the kinds a screen-shake event uses.
//
// A copy (of a stage template) owns copies of the note events, so its
// callbacks point into the copied stage and never into the template.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/EventItem.h"

struct NoteEventData {
  int id = 0;
  std::string tag;
  std::string eventName;
  float startTime = 0;
  bool mustHitSection = false;
  bool isTrigger = false;  // fired; a record fires once
};

class DataEventHandler : public engine::Component {
  ENGINE_COMPONENT(DataEventHandler)

 public:
  static inline engine::Ref<DataEventHandler> ins;

  std::vector<NoteEventData> listNoteEventsDataRuntime;
  std::vector<std::shared_ptr<Kovra::NoteEventItem>> listNoteEvents;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;

  DataEventHandler() = default;
  DataEventHandler(const DataEventHandler& other);
  DataEventHandler& operator=(const DataEventHandler&) = delete;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Rebuilds the records from listNoteEvents (every record waits again).
  void ExportNoteEventData();
  void TriggerEvent(float time);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool exported_ = false;
};
