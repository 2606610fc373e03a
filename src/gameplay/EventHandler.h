#pragma once
// Kovra::EventHandler: the scene's chart-event handler (`ins`, the one
// created last; there may be none). HandleEvent(point, data) looks for the
// first note event of that moment whose note id, tag and side equal the
// data's "note_id", "note_tag" and "mustHitSection"; with none it answers
// false. With one it runs the event's trigger (after its delay) and answers
// true, except at GENERATE_NOTE, where it answers the event's
// ignoreGenerateNote (true vetoes the note). The chart-event work adds the
// events' effects.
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

  std::vector<std::shared_ptr<NoteEventItem>> noteEvents;

  void Awake() override;
  void AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& events);
  bool HandleEvent(const engine::Object* sender, GameEventPoint point, const nlohmann::json& data);
  // The data object of a note as HandleEvent reads it.
  static nlohmann::json NoteData(int noteId, const std::string& noteTag, bool mustHitSection);

 private:
  void Fire(const std::shared_ptr<NoteEventItem>& item);
};

}  // namespace Kovra
