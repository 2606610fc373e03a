#pragma once
// EventController: the screen of one week event, in the event's own scene
// (named by its eventId). It puts the play state into event mode, lists the
// event's weeks with their rewards, starts the current week's first song in
// EventMode, hands out the rewards of a finished week and leads back to mode
// select. It keeps no progress of its own: the play state (gameMode,
// eventId, currentWeek, gameDifficultMode, the song list) and the store (the
// event's week unlock, the received and unlock flags of EventData) do.
//
// currentWeek here is the week the player plays next: the weeks below it are
// finished and their rewards may be collected; once the last week is won it
// is one past the highest week, and the next start begins again at week 0.
//
// Decisions:
// - Quit and missing event data load SCENE_MODE_SELECT (the mode-select
//   screen of this game); missing data logs kNoDataError, ends no overlay and
//   changes no event state.
// - A week without a setting gets no week row (its reward row stays), with
//   the warning "Event <id>: week <w> has no setting"; Next on a week without
//   a setting or without songs logs an error and starts nothing.
// - The list scrolls to currentWeek / highest week over 2 s; with a highest
//   week of 0 the target is 1 (the top).
// - While one receipt waits for its reload, a second (a tap on the panel's
//   own ready row, or a second Next) is ignored, so rewards are handed out
//   and reported once.
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneController.h"
#include "catalogue/EventReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class WeekEventItem;

class EventController : public SceneController {
  ENGINE_COMPONENT(EventController)

 public:
  static constexpr std::string_view kNoDataError = "Event data null error";
  static constexpr float kScrollSeconds = 2;
  static constexpr float kReloadSeconds = 3;

  engine::Ref<engine::Transform> tListHolder;
  engine::Ref<engine::GameObject> gWeekItem;    // template with a WeekEventItem (week)
  engine::Ref<engine::GameObject> gRewardItem;  // template with a WeekEventItem (reward)
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnQuit;
  engine::Ref<WeekEventItem> gRewardReceive;  // the reward-received panel, hidden
  engine::Ref<engine::ScrollRect> scrollbar;

  void Start() override;
  // Shows the panel with the rewards, marks `week` received (flag and item
  // unlocks), reloads the event's scene 3 s later and reports the receipt.
  void ReceiveReward(std::vector<EventReward> listReward, int week);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // False (with the error and the load of mode select) without event data.
  bool CheckEventData();
  void LoadWeekList();
  void OnClickNext();
  void OnClickQuit();
  engine::Routine ReloadAfterReward();

  bool receiving_ = false;
};
