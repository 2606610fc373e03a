#pragma once
// DataEventHandler: the runner of a stage's timed chart events (`ins`, the
// one created last; the game's set-up registers the stage's own). Its note
// events (`listNoteEvents`) are expanded once, before its first frame, into
// one record per moment, in list order (`listNoteEventsDataRuntime`): by
// note event, and within one its times, then its steps, then its beats.
// Every frame in which the running game plays and an event bus exists it
// calls TriggerEvent with the music time. TriggerEvent(t) collects, in list
// order, every record due at t (see NoteEventData::IsDue; the step and the
// beat at t come from the current chart's tempo intervals and the music's
// current tempo), then marks each and asks the bus at DATA_MUSIC_TRIGGER
// with its note id, tag and side; without a bus nothing fires and the
// records wait. SkipEventToTime marks the same records without asking. The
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
#include "gameplay/NoteEventData.h"

namespace engine {
class TextAsset;
}

class DataEventHandler : public engine::Component {
  ENGINE_COMPONENT(DataEventHandler)

 public:
  static inline engine::Ref<DataEventHandler> ins;

  std::vector<NoteEventData> listNoteEventsDataRuntime;
  std::vector<std::shared_ptr<Kovra::NoteEventItem>> listNoteEvents;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;
  // An authoring source of the note events; nothing at run time reads it.
  std::shared_ptr<engine::TextAsset> eventData;

  DataEventHandler() = default;
  DataEventHandler(const DataEventHandler& other);
  DataEventHandler& operator=(const DataEventHandler&) = delete;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Rebuilds the records from listNoteEvents (every record waits again).
  void ExportNoteEventData();
  void TriggerEvent(float time);
  void SkipEventToTime(float time);
  // The 16th-note step and the beat reached at music time `time` at tempo
  // `bpm`: counted from the start values of the current chart's first tempo
  // interval holding `time`, or from 0 when none does.
  static int GetCurStepByTime(float time, int bpm);
  static int GetCurBeatByTime(float time, int bpm);
  void SetData(std::shared_ptr<engine::TextAsset> asset);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Appends to `due` the indices of the records due at `time`, in list
  // order; the caller marks them all.
  void CollectDue(float time, std::vector<size_t>& due);
  // The earliest moments of the waiting records, so that a frame in which
  // nothing is due costs no walk over the records. Taken again in the walk
  // that collects due records (with `due`, which gets them and leaves them
  // out), and whenever the record list is not the one they were taken of.
  void TakeNextMoments(float time, int step, int beat, std::vector<size_t>* due);
  bool NextMomentsAreCurrent() const;

  bool exported_ = false;
  float nextTime_ = 0;
  int nextStep_ = 0, nextBeat_ = 0;
  const NoteEventData* momentsOf_ = nullptr;
  size_t momentsCount_ = 0;
};
