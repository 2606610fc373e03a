#include "gameplay/EventHandler.h"

#include <utility>

#include "app/GameStatic.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"

namespace Kovra {

void EventHandler::Awake() { ins = engine::Ref<EventHandler>(this); }

void EventHandler::AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& events) {
  noteEvents.insert(noteEvents.end(), events.begin(), events.end());
}

nlohmann::json EventHandler::NoteData(int noteId, const std::string& noteTag, bool mustHitSection) {
  return {{"note_id", noteId}, {"note_tag", noteTag}, {"mustHitSection", mustHitSection}};
}

std::shared_ptr<NoteEventItem> EventHandler::GetEvent(GameEventPoint point, const nlohmann::json& data) const {
  if (point == GameEventPoint::NONE) return nullptr;
  const int id = data.value("note_id", -1);
  const std::string tag = data.value("note_tag", std::string());
  const bool side = data.value("mustHitSection", false);
  for (const auto& item : noteEvents) {
    if (!item || item->eventType != point) continue;
    if (item->noteID == id && item->noteTag == tag && item->mustHitSection == side) return item;
  }
  return nullptr;
}

bool EventHandler::HandleEvent(const engine::Object* /*sender*/, GameEventPoint point, const nlohmann::json& data) {
  std::shared_ptr<NoteEventItem> item = GetEvent(point, data);
  if (!item) return false;
  const bool answer = point == GameEventPoint::GENERATE_NOTE ? item->ignoreGenerateNote : true;
  Fire(std::move(item), point);
  return answer;
}

void EventHandler::SampleEvent() { engine::Log::Info("Trigger Sample Event"); }

void EventHandler::HandleEvent(NoteEventItem& item) {
  if (GameStatic::ins && GameStatic::ins->gameController) GameStatic::ins->gameController->HandleEvent(item);
}

void EventHandler::Fire(std::shared_ptr<NoteEventItem> item, GameEventPoint point) {
  auto fire = [item, point] {
    if (point == GameEventPoint::DATA_MUSIC_TRIGGER) {
      HandleEvent(*item);
    } else {
      item->onTrigger.Invoke();
    }
  };
  if (item->delayTime > 0) {
    engine::DelayedCall(item->delayTime, fire).SetTarget(this);
    return;
  }
  fire();
}

}  // namespace Kovra
