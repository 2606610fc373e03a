#pragma once
// AchievementItemController: one row of the achievement list: title and
// text with their keywords replaced, icon, the avatar as a second icon for
// an achievement with an avatar filter, a lock and a blur while it is not
// collected, a progress bar with "current / target" while it is not
// collected and has a target, and its reward lines under "Reward:". A row is
// filled once by Show and not refreshed.
//
// A tap on a row that is not collected (read afresh at the tap) leads to
// where the achievement is earned: the story week selection at its week, or
// the free-play song list searching for its song; a collected row does
// nothing.
//
// Decisions:
// - Background and music-song rewards are listed only while the custom
//   switch is one of the values under which the reward system grants them
//   (both, maps only, songs only); any other value leaves them out.
// - A song filter whose song is missing, or a song id the current song list
//   lacks, opens free play without a stored search, with the warning
//   "Achievement <id>: song <songId> not found".
// - A tap while the active scene controller is not the mode-select screen's
//   (no IAchievementWayIn) writes and opens nothing, with a warning.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/core/RewardData.h"

class IAchievement;

class AchievementItemController : public engine::Component {
  ENGINE_COMPONENT(AchievementItemController)

 public:
  static constexpr std::string_view kRewardHeading = "Reward:";
  static constexpr std::string_view kBackgroundWord = "Background";
  static constexpr std::string_view kCustomSongWords = "custom music of song";

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> secondaryIcon;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> blur;
  engine::Ref<engine::GameObject> progressContainer;
  engine::Ref<engine::Image> progress;  // drawn filled by its amount
  engine::Ref<engine::Text> txtProgressDetail;
  engine::Ref<engine::Text> txtReward;
  // The achievement shown, stored by Show.
  std::shared_ptr<IAchievement> achievement;

  void Show(std::shared_ptr<IAchievement> shown);
  // Bound to the row's button.
  void OnClick();

  // The reward label's text for these rewards under the current remote
  // switches: "" when rewards are off, there are none, or all are left out.
  static std::string RewardText(const std::vector<std::shared_ptr<RewardData>>& rewards);

  void RemapReferences(const engine::CloneMap& map) override;
};
