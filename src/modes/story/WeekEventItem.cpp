/*
 * Fills one event row from either a week setting or a list of rewards, comparing the row's week
 * index with the current week to choose its marks. Progress comes through LevelController::ins,
 * with fallbacks when that is null. The reward overload also clones one item per reward and, once
 * they can be collected, adds a button that hands the rewards to the scene's EventController. Both
 * overloads read `type`, so it has to be set beforehand.
 */
#include "modes/story/WeekEventItem.h"

#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "modes/story/EventController.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

int CurrentWeek() { return LevelController::ins ? LevelController::ins->currentWeek : 0; }
// The -1 fallback matches no row of index 0 or above: a week set-up compares with -2, a reward
// set-up with -1.
int MaxWeek() { return LevelController::ins ? LevelController::ins->GetMaxWeekLocal() : -1; }
std::string EventId() { return LevelController::ins ? LevelController::ins->eventId : std::string(); }

}  // namespace

void WeekEventItem::SetData(const EventWeekSetting& setting) {
  weekSetting = setting;
  SetText(txtName, TextUtil::ToUpper(setting.weekName));
  SetText(txtHardMode, TextUtil::ToUpper(ToString(setting.hardMode)));
  const int current = CurrentWeek();
  // With currentWeek 2, row 1 is marked finished, row 2 glows and row 3 has neither mark.
  Show(gGlow, setting.index == current);
  Show(gFinished, setting.index < current);
  Show(gNext, type == WeekEventItemType::week || setting.index == MaxWeek() - 1);

  const LevelController::SongList songs =
      LevelController::ins ? LevelController::ins->GetWeekSong(setting.index) : LevelController::SongList{};
  // The slots set the limit, not the songs: three songs in four slots hide the fourth, a null song
  // hides its slot, and songs beyond the last slot are not shown.
  for (size_t j = 0; j < listTxtTrackName.size(); ++j) {
    engine::Text* slot = listTxtTrackName[j].get();
    if (!slot) continue;
    const bool filled = j < songs.size() && songs[j];
    slot->gameObject()->SetActive(filled);
    if (filled) slot->text = songs[j]->songName;
  }
}

void WeekEventItem::SetData(const std::vector<EventReward>& rewards) {
  if (rewards.empty()) return;
  listReward = rewards;
  // The first reward speaks for the whole list: its week and received state decide the glow, the
  // mark and the button.
  const EventReward& first = listReward.front();
  const bool received = first.IsReceived(EventId());
  // The week must already be behind the player: rewards of week 2 become ready at currentWeek 3
  // and stop being so once received.
  const bool ready = first.weekIndex < CurrentWeek() && !received;
  if (ready) AddCollectButton();
  Show(gGlow, ready);
  Show(gFinished, received);
  Show(gNext, type == WeekEventItemType::week || first.weekIndex != MaxWeek());
  for (const EventReward& reward : listReward) AddRewardItem(reward);
}

void WeekEventItem::AddCollectButton() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) button = gameObject()->AddComponent<engine::Button>();
  // The listener owns this copy, so it needs nothing from the row when tapped. front() is valid
  // there because SetData returns early on an empty list.
  const std::vector<EventReward> captured = listReward;
  button->onClick.AddListener([captured] {
    EventController* screen = engine::FindObjectOfType<EventController>();
    if (!screen) {
      engine::Log::Warning(std::string(kNoControllerWarning));
      return;
    }
    screen->ReceiveReward(captured, captured.front().weekIndex);
  });
}

void WeekEventItem::AddRewardItem(const EventReward& reward) {
  engine::GameObject* tmpl = gTemplateRewardItem.get();
  if (!tmpl) return;
  engine::GameObject* item = engine::Instantiate(*tmpl, tRewardHolder.get());
  if (!item) return;
  item->SetActive(true);
  if (auto* image = item->GetComponent<engine::Image>()) image->sprite = reward.rewardIcon;
  if (auto* label = item->GetComponentInChildren<engine::Text>(true)) label->text = std::string(RewardLabel(reward.rewardType));
}

std::string_view WeekEventItem::RewardLabel(EventRewardType type) {
  switch (type) {
    case EventRewardType::Companion: return "COMPANION";
    case EventRewardType::OpponentCharacter: return "OPPONENT";
    case EventRewardType::ArrowTheme: return "ARROW";
    // Leaves the switch for the shared return, which also serves values outside the enum.
    case EventRewardType::MyCharacter: break;
  }
  return "HERO";
}

void WeekEventItem::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtName);
  map.Remap(txtHardMode);
  map.Remap(gGlow);
  map.Remap(gFinished);
  map.Remap(gNext);
  for (auto& slot : listTxtTrackName) map.Remap(slot);
  map.Remap(tRewardHolder);
  map.Remap(gTemplateRewardItem);
}
