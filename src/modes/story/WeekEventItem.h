#pragma once
// WeekEventItem: one row of the week event list, a week row (its name,
// difficulty and song names, glowing while it is the week to play and marked
// once finished) or a reward row (one item per reward with its icon and kind
// label, glowing while the rewards can be collected and marked once
// received). The event screen also keeps one as its reward-received panel.
//
// A row reads the progress (LevelController::ins: currentWeek, eventId,
// GetMaxWeekLocal, GetWeekSong) and the received state once, in its set-up,
// and is never refreshed: the screen shows new progress by loading again.
//
// Decisions:
// - Without the play state a row reads week 0 of no event, with no songs.
// - A tap on a ready row with no EventController in the scene does nothing
//   but log a warning.
// - The setting and the rewards are kept as copies, so a row never points
//   into the catalogue.
#include <optional>
#include <vector>

#include "catalogue/EventReward.h"
#include "catalogue/EventWeekSetting.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/story/WeekEventItemType.h"

class WeekEventItem : public engine::Component {
  ENGINE_COMPONENT(WeekEventItem)

 public:
  static constexpr std::string_view kNoControllerWarning =
      "WeekEventItem: no EventController in the scene; the reward tap does nothing";

  // Set on the row template.
  WeekEventItemType type = WeekEventItemType::week;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtHardMode;
  engine::Ref<engine::GameObject> gGlow;
  engine::Ref<engine::GameObject> gFinished;
  engine::Ref<engine::GameObject> gNext;
  std::vector<engine::Ref<engine::Text>> listTxtTrackName;
  engine::Ref<engine::Transform> tRewardHolder;
  // One reward item: an Image on its root and a Text on it or below it.
  engine::Ref<engine::GameObject> gTemplateRewardItem;
  // Written by the set-ups.
  std::optional<EventWeekSetting> weekSetting;
  std::vector<EventReward> listReward;

  // The week set-up.
  void SetData(const EventWeekSetting& setting);
  // The reward set-up: a list of at least one reward, all of one week (an
  // empty list changes nothing).
  void SetData(const std::vector<EventReward>& rewards);

  // The kind label of a reward ("HERO" for MyCharacter and any unknown kind).
  static std::string_view RewardLabel(EventRewardType type);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void AddRewardItem(const EventReward& reward);
  // The row's collect button, added only while its rewards are ready.
  void AddCollectButton();
};
