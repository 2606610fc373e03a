#pragma once
// BaseAchievement: the data-asset base of every achievement kind. A kind
// says which activities it accepts (Match) and whether the achievement
// screen lists it (Show); the rest is shared here. The achievement writes
// its id into each filter before asking it, so counting filters count for
// this achievement.
#include <memory>
#include <string>
#include <vector>

#include "achievements/IAchievement.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"

class BaseAchievement : public IAchievement {
 public:
  const std::string& Id() const override { return id; }
  std::shared_ptr<engine::Sprite> Icon() override { return icon; }
  // Raises std::runtime_error "Achievement <id> doesn't have any avatar
  // achievement filter" when UseAvatarAchievementFilter is false.
  std::shared_ptr<engine::Sprite> SecondaryIcon() override;
  std::string Title() override { return ReplaceKeywords(title); }
  std::string Content() override { return ReplaceKeywords(content); }
  bool Collected() override;
  bool UseAvatarAchievementFilter() override;
  const std::vector<std::shared_ptr<RewardData>>& Rewards() override { return rewards; }
  virtual bool Show() = 0;
  AchievementProgress Progress() override;

  const std::vector<FilterPtr>& Filters() const { return filters; }

  std::string id;
  std::shared_ptr<engine::Sprite> icon;
  std::vector<std::shared_ptr<RewardData>> rewards;
  bool usedSongOrWeekSprite = false;
  std::string title;
  std::string content;
  std::vector<FilterPtr> filters;

 protected:
  virtual std::vector<IKeywordFilter*> KeyworkFilters();
  // Asks every filter (also after one said no, so counting filters count
  // every accepted activity) with a new event each; when all said yes,
  // stores the collected flag.
  bool PassesFilters(const IGameActivity& activity);

 private:
  std::string ReplaceKeywords(const std::string& text);
};
