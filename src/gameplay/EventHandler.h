#pragma once
// Kovra::EventHandler: the scene's event bus (`ins`, the one created last;
// there may be none). HandleEvent(point, data) looks for the first note
// event of that moment (GENERATE_NOTE, TOUCHED_NOTE, DATA_MUSIC_TRIGGER or
// MISS_NOTE) whose note id (or ID_FOR_ALL_NOTE), tag (letter case counts)
// and side equal the data's "note_id", "note_tag" and "mustHitSection";
// with none it answers false and fires nothing. With one it answers true,
// except at GENERATE_NOTE, where it answers the event's ignoreGenerateNote
// (true vetoes the note), and fires it after its delay: a
// DATA_MUSIC_TRIGGER event goes to the running game controller's
// HandleEvent (which runs its callbacks with its chart effect), any other
// runs its callbacks. The answer comes at once; a delayed firing is a
// routine of the bus, on scaled time, and is dropped with it.
//
// `events` only holds the plain events the scene gives it; no lookup reads
// it.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/EventItem.h"
#include "gameplay/GameEventPoint.h"

namespace Kovra {

class EventHandler : public engine::Component {
  ENGINE_COMPONENT(EventHandler)

 public:
  static constexpr int ID_FOR_ALL_NOTE = -2;
  static inline engine::Ref<EventHandler> ins;

  std::vector<std::shared_ptr<EventItem>> events;
  // Shared with the lists they were appended from: a change to an event is
  // seen through both.
  std::vector<std::shared_ptr<NoteEventItem>> noteEvents;

  void Awake() override;
  void AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& items);
  void AppendEventListener(const std::vector<std::shared_ptr<EventItem>>& items);
  bool HandleEvent(const engine::Object* sender, GameEventPoint point, const nlohmann::json& data);
  // Hands a chart event to the running game controller; nothing without one.
  static void HandleEvent(NoteEventItem& item);
  std::shared_ptr<NoteEventItem> GetEvent(GameEventPoint point, const nlohmann::json& data) const;
  // Writes "Trigger Sample Event" to the log: a harmless target for checking
  // a stage's event wiring.
  // The data object of a note as HandleEvent reads it.
  static nlohmann::json NoteData(int noteId, const std::string& noteTag, bool mustHitSection);
  // Logs "Trigger Sample Event": a harmless target to check a stage's wiring.
  void SampleEvent();

 private:
  void Fire(std::shared_ptr<NoteEventItem> item, GameEventPoint point);
};

}  // namespace Kovra
