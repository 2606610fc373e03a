#pragma once
// IAchievement: an achievement as the collection, the handler and the
// screens see it. Every text, image, flag and progress is read anew on each
// call; the collected flag lives in the achievement store only.
#include <memory>
#include <string>
#include <vector>

#include "achievements/IGameActivity.h"
#include "achievements/filters/AchievementProgress.h"
#include "engine/render/Sprite.h"
#include "rewards/core/RewardData.h"

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual const std::string& Id() const = 0;
  virtual std::shared_ptr<engine::Sprite> Icon() = 0;
  virtual std::shared_ptr<engine::Sprite> SecondaryIcon() = 0;
  virtual std::string Title() = 0;
  virtual std::string Content() = 0;
  virtual bool Collected() = 0;
  // Whether the activity (none allowed) completes the achievement now; on
  // true the collected flag has been stored.
  virtual bool Match(const IGameActivity* activity) = 0;
  virtual AchievementProgress Progress() = 0;
  virtual bool UseAvatarAchievementFilter() = 0;
  virtual const std::vector<std::shared_ptr<RewardData>>& Rewards() = 0;
};

using AchievementList = std::vector<std::shared_ptr<IAchievement>>;
