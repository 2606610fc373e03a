#pragma once
// Kovra::EventHandler: the scene's event bus (`ins`, the one created last;
// there may be none). HandleEvent(point, data) looks for the first note
// event of that moment whose note id, tag and side equal the data's
// "note_id", "note_tag" and "mustHitSection"; with none it answers false.
// With one it answers true, except at GENERATE_NOTE, where it answers the
// event's ignoreGenerateNote (true vetoes the note), and fires it after its
// delay: a DATA_MUSIC_TRIGGER event goes to the running game controller's
// HandleEvent (which runs its callbacks with its chart effect), any other
// runs its callbacks. A delayed firing is dropped with the bus. NONE never
// matches.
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
  static inline engine::Ref<EventHandler> ins;

  // Shared with the lists they were appended from: a change to an event is
  // seen through both.
  std::vector<std::shared_ptr<NoteEventItem>> noteEvents;

  void Awake() override;
  void AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& events);
  bool HandleEvent(const engine::Object* sender, GameEventPoint point, const nlohmann::json& data);
  // Hands a chart event to the running game controller; nothing without one.
  static void HandleEvent(NoteEventItem& item);
  std::shared_ptr<NoteEventItem> GetEvent(GameEventPoint point, const nlohmann::json& data) const;
  // Writes "Trigger Sample Event" to the log: a harmless target for checking
  // a stage's event wiring.
  void SampleEvent();
  // The data object of a note as HandleEvent reads it.
  static nlohmann::json NoteData(int noteId, const std::string& noteTag, bool mustHitSection);

 private:
  void Fire(std::shared_ptr<NoteEventItem> item, GameEventPoint point);
};

}  // namespace Kovra
