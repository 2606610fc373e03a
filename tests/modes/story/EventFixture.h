#pragma once
// Week events built in code: an event catalogue of a few weeks with their
// settings and rewards, a play state in event mode over it, and a small row
// (WeekEventItem) with four track slots, as a row template holds them.
#include <memory>
#include <string>
#include <vector>

#include "../../app/PlayStateFixture.h"
#include "app/LevelController.h"
#include "catalogue/EventData.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/WeekEventItem.h"

namespace event_test {

constexpr const char* kEventId = "Fest";

inline EventReward Reward(int week, EventRewardType type, std::string id) {
  EventReward reward;
  reward.weekIndex = week;
  reward.rewardType = type;
  reward.rewardId = std::move(id);
  reward.rewardIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  return reward;
}

inline EventWeekSetting Setting(int index, std::string name, Difficulty difficulty) {
  EventWeekSetting setting;
  setting.index = index;
  setting.weekName = std::move(name);
  setting.hardMode = difficulty;
  return setting;
}

// `songsPerWeek[w]` songs "e<w>-<n>" in week w (named "Song <w>-<n>"), a
// setting "week <w>" (normal) per week, and one hero reward "hero<w>" per
// week; `id` names the event.
inline std::shared_ptr<SongData> MakeEvent(std::vector<int> songsPerWeek, std::string id = kEventId) {
  std::vector<std::shared_ptr<Song>> songs;
  auto data = std::make_shared<SongData>();
  for (int w = 0; w < static_cast<int>(songsPerWeek.size()); ++w) {
    for (int n = 0; n < songsPerWeek[w]; ++n) {
      auto song = play_state_test::MakeSong("e" + std::to_string(w) + "-" + std::to_string(n), w);
      song->songName = "Song " + std::to_string(w) + "-" + std::to_string(n);
      song->isIncludeInBuild = true;
      songs.push_back(song);
    }
    data->eventData.listWeekSetting.push_back(Setting(w, "week " + std::to_string(w), Difficulty::normal));
    data->eventData.listEventReward.push_back(Reward(w, EventRewardType::MyCharacter, "hero" + std::to_string(w)));
  }
  data->listSong = std::move(songs);
  data->eventData.eventId = std::move(id);
  data->eventData.eventName = "Spring Fest";
  return data;
}

// A play state over a small main catalogue, in event mode over `event` at
// `currentWeek`.
inline LevelController* EventPlayState(std::shared_ptr<SongData> event, int currentWeek) {
  LevelController* level = play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 1), std::move(event));
  level->EnterEventMode();
  level->currentWeek = currentWeek;
  return level;
}

// A row with its marks, four track slots, a reward holder and an item
// template (an Image with a child label), as the row templates have them.
inline WeekEventItem* MakeRow(WeekEventItemType type) {
  return engine::World::Current()->BuildWithHooksHeld([type] {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* root = engine::NewUIObject("Row", canvas->transform(), {500, 150});
    root->AddComponent<engine::Image>();
    auto* row = root->AddComponent<WeekEventItem>();
    row->type = type;
    row->txtName = engine::NewLabel("Name", root->transform(), {300, 30}, {}, "", 20);
    row->txtHardMode = engine::NewLabel("HardMode", root->transform(), {100, 30}, {}, "", 20);
    row->gGlow = engine::NewUIObject("Glow", root->transform(), {10, 10});
    row->gFinished = engine::NewUIObject("Finished", root->transform(), {10, 10});
    row->gNext = engine::NewUIObject("Next", root->transform(), {10, 10});
    for (int j = 0; j < 4; ++j)
      row->listTxtTrackName.emplace_back(
          engine::NewLabel("Track" + std::to_string(j + 1), root->transform(), {200, 30}, {}, "", 20));
    row->tRewardHolder = engine::NewUIObject("Holder", root->transform(), {400, 90})->transform();
    engine::GameObject* item = engine::NewUIObject("Item", root->transform(), {90, 90});
    item->AddComponent<engine::Image>();
    engine::NewLabel("Label", item->transform(), {90, 20}, {}, "", 14);
    item->SetActive(false);
    row->gTemplateRewardItem = item;
    return row;
  });
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// The labels of the reward items a row made, in child order.
inline std::vector<std::string> ItemLabels(const WeekEventItem& row) {
  std::vector<std::string> labels;
  for (int i = 0; i < row.tRewardHolder->childCount(); ++i)
    labels.push_back(row.tRewardHolder->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true)->text);
  return labels;
}

}  // namespace event_test
