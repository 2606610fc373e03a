#include "gameplay/EventHandler.h"

#include "engine/tween/Tweens.h"

namespace Kovra {

void EventHandler::Awake() { ins = engine::Ref<EventHandler>(this); }

void EventHandler::AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& events) {
  noteEvents.insert(noteEvents.end(), events.begin(), events.end());
}

nlohmann::json EventHandler::NoteData(int noteId, const std::string& noteTag, bool mustHitSection) {
  return {{"note_id", noteId}, {"note_tag", noteTag}, {"mustHitSection", mustHitSection}};
}

bool EventHandler::HandleEvent(const engine::Object* /*sender*/, GameEventPoint point, const nlohmann::json& data) {
  const int id = data.value("note_id", -1);
  const std::string tag = data.value("note_tag", std::string());
  const bool side = data.value("mustHitSection", false);
  for (const auto& item : noteEvents) {
    if (!item || item->eventType != point) continue;
    if (item->noteID != id || item->noteTag != tag || item->mustHitSection != side) continue;
    Fire(item);
    return point == GameEventPoint::GENERATE_NOTE ? item->ignoreGenerateNote : true;
  }
  return false;
}

void EventHandler::Fire(const std::shared_ptr<NoteEventItem>& item) {
  if (!item->onTrigger) return;
  if (item->delayTime > 0) {
    auto trigger = item->onTrigger;
    engine::DelayedCall(item->delayTime, [trigger] { trigger(); });
    return;
  }
  item->onTrigger();
}

}  // namespace Kovra
