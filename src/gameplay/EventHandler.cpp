/*
 * Matches a game moment and a note's data against registered note events and fires the first that
 * fits. HandleEvent asks GetEvent, which reads the data through a Question, then gives the item to
 * Fire, now or after its delay. The answer goes back to the caller without waiting for a delayed
 * item.
 */
#include "gameplay/EventHandler.h"

#include <utility>

#include "app/GameStatic.h"
#include "engine/log/Log.h"
#include "gameplay/GameController.h"
#include "util/DelayUtil.h"

namespace Kovra {

namespace {

// Relies on the enum order: the points asked about lie from GENERATE_NOTE to MISS_NOTE, and
// GetEvent finds nothing outside that range.
bool IsAskedPoint(GameEventPoint point) {
  const int value = static_cast<int>(point);
  return value >= static_cast<int>(GameEventPoint::GENERATE_NOTE) && value <= static_cast<int>(GameEventPoint::MISS_NOTE);
}

// The question's members read in place: a lookup copies nothing. A member
// of another type reads as absent.
struct Question {
  int id = -1;
  const std::string* tag = nullptr;
  bool mustHitSection = false;

  explicit Question(const nlohmann::json& data) {
    if (!data.is_object()) return;
    if (auto at = data.find("note_id"); at != data.end() && at->is_number()) id = at->get<int>();
    if (auto at = data.find("note_tag"); at != data.end() && at->is_string()) tag = &at->get_ref<const std::string&>();
    if (auto at = data.find("mustHitSection"); at != data.end() && at->is_boolean()) mustHitSection = at->get<bool>();
  }
  // All three tests must pass. An item for every note with the tag "alt" and mustHitSection true
  // fits any id, but not an untagged note or one from the other section. A question without a tag
  // fits only items whose tag is empty.
  bool Fits(const NoteEventItem& item) const {
    if (item.noteID != EventHandler::ID_FOR_ALL_NOTE && item.noteID != id) return false;
    if (item.mustHitSection != mustHitSection) return false;
    return tag ? item.noteTag == *tag : item.noteTag.empty();
  }
};

}  // namespace

void EventHandler::Awake() { ins = engine::Ref<EventHandler>(this); }

void EventHandler::AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& items) {
  noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

void EventHandler::AppendEventListener(const std::vector<std::shared_ptr<EventItem>>& items) {
  events.insert(events.end(), items.begin(), items.end());
}

nlohmann::json EventHandler::NoteData(int noteId, const std::string& noteTag, bool mustHitSection) {
  // Members in the order the question states them.
  nlohmann::json data = nlohmann::json::object();
  data["note_id"] = noteId;
  data["note_tag"] = noteTag;
  data["mustHitSection"] = mustHitSection;
  return data;
}

std::shared_ptr<NoteEventItem> EventHandler::GetEvent(GameEventPoint point, const nlohmann::json& data) const {
  if (!IsAskedPoint(point)) return nullptr;
  const Question question(data);
  // The order of registration decides: when several items fit, the earliest appended one wins and
  // the others do not fire.
  for (const auto& item : noteEvents)
    if (item && item->eventType == point && question.Fits(*item)) return item;
  return nullptr;
}

bool EventHandler::HandleEvent(const engine::Object* /*sender*/, GameEventPoint point, const nlohmann::json& data) {
  std::shared_ptr<NoteEventItem> item = GetEvent(point, data);
  if (!item) return false;
  // Read before the item is moved into Fire. For GENERATE_NOTE the item itself chooses the answer;
  // at other points any match answers true.
  const bool answer = point == GameEventPoint::GENERATE_NOTE ? item->ignoreGenerateNote : true;
  Fire(std::move(item), point);
  return answer;
}

void EventHandler::SampleEvent() { engine::Log::Info("Trigger Sample Event"); }

void EventHandler::HandleEvent(NoteEventItem& item) {
  if (GameStatic::ins && GameStatic::ins->gameController) GameStatic::ins->gameController->HandleEvent(item);
}

void EventHandler::Fire(std::shared_ptr<NoteEventItem> item, GameEventPoint point) {
  // The lambda shares ownership of the item, which keeps it alive through the delay even if it
  // leaves noteEvents meanwhile.
  auto fire = [item, point] {
    if (point == GameEventPoint::DATA_MUSIC_TRIGGER) {
      HandleEvent(*item);
    } else {
      item->onTrigger.Invoke();
    }
  };
  // A delay of zero or less fires within this call, before HandleEvent returns.
  if (item->delayTime > 0) {
    StartCoroutine(DelayUtil::WaitAndInvoke(item->delayTime, std::move(fire)));
    return;
  }
  fire();
}

}  // namespace Kovra
