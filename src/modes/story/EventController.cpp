/*
 * Drives the week-event screen from the shared LevelController. Start enters event mode, builds
 * the rows and connects the two buttons, provided the event data is there. Next then does one of
 * two things: it collects the waiting reward of the previous week, which ends in a reload of the
 * event's scene, or it starts the current week's first song. `receiving_` keeps Next and further
 * receipts out while that reload is pending.
 */
#include "modes/story/EventController.h"

#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/SongData.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/tween/UiTweens.h"
#include "media/AudioManager2.h"
#include "modes/story/WeekEventItem.h"
#include "util/TextUtil.h"

namespace {

// Null stands for both a missing play state and a missing catalogue, so callers need one test. The
// pointer leads into the catalogue and is valid only as long as that lives.
const EventData* EventDataOf() {
  LevelController* level = LevelController::ins.get();
  return level && level->eventSongData ? &level->eventSongData->eventData : nullptr;
}

void SendDesignEvent(const std::string& what, int week) {
  const std::string id = LevelController::ins ? LevelController::ins->eventId : std::string();
  engine::Analytics::Get().AddDesignEvent("Event:" + id + ":" + what + std::to_string(week));
}

}  // namespace

void EventController::Start() {
  SceneController::Start();
  if (!CheckEventData()) return;
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  // The check above guarantees that the play state and its eventSongData exist, so both are used
  // here without a test.
  LevelController* level = LevelController::ins.get();
  level->EnterEventMode();
  if (engine::Text* name = txtName.get()) name->text = TextUtil::ToUpper(level->eventSongData->eventData.eventName);
  LoadWeekList();
  // The listeners hold a Ref instead of `this` and test it on each click, so a click does nothing
  // once the controller is gone.
  engine::Ref<EventController> self(this);
  if (engine::Button* next = btnNext.get()) next->onClick.AddListener([self] {
      if (self) self->OnClickNext();
    });
  if (engine::Button* quit = btnQuit.get()) quit->onClick.AddListener([self] {
      if (self) self->OnClickQuit();
    });
}

bool EventController::CheckEventData() {
  if (EventDataOf()) return true;
  engine::Log::Error(std::string(kNoDataError));
  LoadScene(std::string(SCENE_MODE_SELECT));
  return false;
}

void EventController::LoadWeekList() {
  if (!CheckEventData()) return;
  LevelController* level = LevelController::ins.get();
  const EventData& event = *EventDataOf();
  const int max = level->GetMaxWeekLocal();
  // The highest week is included: a value of 3 lists weeks 0 to 3.
  for (int w = 0; w <= max; ++w) {
    if (std::optional<EventWeekSetting> setting = event.GetWeekSetting(w)) {
      if (engine::GameObject* tmpl = gWeekItem.get()) {
        engine::GameObject* row = engine::Instantiate(*tmpl, tListHolder.get());
        row->SetActive(true);
        if (auto* item = row->GetComponent<WeekEventItem>()) item->SetData(*setting);
      }
    } else {
      engine::Log::Warning("Event " + event.eventId + ": week " + std::to_string(w) + " has no setting");
    }
    const std::vector<EventReward> rewards = event.GetWeekReward(w);
    if (rewards.empty()) continue;
    if (engine::GameObject* tmpl = gRewardItem.get()) {
      engine::GameObject* row = engine::Instantiate(*tmpl, tListHolder.get());
      row->SetActive(true);
      if (auto* item = row->GetComponent<WeekEventItem>()) item->SetData(rewards);
    }
  }
  // With currentWeek 1 and a highest week of 4 the target is 0.25. The casts avoid integer
  // division, and the condition avoids dividing by zero.
  const float target = max > 0 ? static_cast<float>(level->currentWeek) / static_cast<float>(max) : 1.0f;
  engine::DoVerticalNormalizedPos(scrollbar.get(), target, kScrollSeconds);
}

void EventController::OnClickNext() {
  if (receiving_) return;
  const EventData* event = EventDataOf();
  LevelController* level = LevelController::ins.get();
  if (!event) return;
  int w = level->currentWeek;

  // The week just finished comes first: with currentWeek 3 this looks up the rewards of week 2.
  // The received flag of the first reward decides for the whole week.
  const std::vector<EventReward> before = event->GetWeekReward(w - 1);
  if (!before.empty() && !before.front().IsReceived(level->eventId)) {
    ReceiveReward(before, w - 1);
    return;
  }

  // Past the last week the event starts over: with a highest week of 3, currentWeek 4 becomes 0
  // and the stored unlock is reset with it. This follows the reward check, which still needs the
  // old week number to find the last week's rewards.
  if (w > level->GetMaxWeekLocal()) {
    level->currentWeek = 0;
    LevelController::SetCurrentWeekUnlock(0);
    w = 0;
  }

  const std::optional<EventWeekSetting> setting = event->GetWeekSetting(w);
  const LevelController::SongList songs = level->GetWeekSong(level->currentWeek);
  if (!setting || songs.empty()) {
    engine::Log::Error("Event " + event->eventId + ": week " + std::to_string(w) +
                       (setting ? " has no songs" : " has no setting") + "; nothing to start");
    return;
  }
  level->gameDifficultMode = setting->hardMode;
  StartCoroutine(EnterGameCor(songs.front(), GameMode::EventMode, setting->hardMode, false, true, nullptr));
  SendDesignEvent("play_week_", w);
}

void EventController::OnClickQuit() {
  if (LevelController* level = LevelController::ins.get()) level->QuitEventMode();
  LoadScene(std::string(SCENE_MODE_SELECT));
}

void EventController::ReceiveReward(std::vector<EventReward> listReward, int week) {
  if (receiving_ || listReward.empty()) return;
  const EventData* event = EventDataOf();
  if (!event) return;
  // Set before the panel and the coroutine start, so a second call returns at the top. It is not
  // cleared again, because the scene load that ends the receipt replaces this screen.
  receiving_ = true;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kConfirmSound));
  if (WeekEventItem* panel = gRewardReceive.get()) {
    panel->SetData(listReward);
    if (engine::GameObject* connector = panel->gNext.get()) connector->SetActive(false);
    panel->gameObject()->SetActive(true);
  }
  event->MarkWeekReceived(week);
  StartCoroutine(ReloadAfterReward());
  SendDesignEvent("receive_reward_week_", week);
}

engine::Routine EventController::ReloadAfterReward() {
  co_await engine::WaitForSeconds(kReloadSeconds);
  if (WeekEventItem* panel = gRewardReceive.get()) panel->gameObject()->SetActive(false);
  // The event's scene is named by its id, so this load builds the list again after the week was
  // marked received.
  LoadScene(LevelController::ins ? LevelController::ins->eventId : std::string(SCENE_MODE_SELECT));
}

void EventController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(tListHolder);
  map.Remap(gWeekItem);
  map.Remap(gRewardItem);
  map.Remap(txtName);
  map.Remap(btnNext);
  map.Remap(btnQuit);
  map.Remap(gRewardReceive);
  map.Remap(scrollbar);
}
