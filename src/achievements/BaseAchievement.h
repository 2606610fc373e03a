#pragma once
// BaseAchievement: the data-asset base of every achievement kind. A kind
// says which activities it accepts (Match) and whether the achievement
// screen lists it (Show); the rest is shared here. The achievement writes
// its id into each filter before asking it, so counting filters count for
// this achievement.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/IAchievement.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"

class BaseAchievement : public IAchievement {
 public:
  // Runs with the achievement right before its collected mark is stored.
  using CollectingHook = std::function<void(const BaseAchievement&)>;
  // Gives the achievement a hook for as long as the scope lives.
  class CollectingScope {
   public:
    CollectingScope(BaseAchievement& achievement, const CollectingHook& hook)
        : achievement_(achievement), previous_(achievement.collecting_) {
      achievement.collecting_ = hook ? &hook : nullptr;
    }
    ~CollectingScope() { achievement_.collecting_ = previous_; }
    CollectingScope(const CollectingScope&) = delete;
    CollectingScope& operator=(const CollectingScope&) = delete;

   private:
    BaseAchievement& achievement_;
    const CollectingHook* previous_;
  };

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
  // every accepted activity) with a new event each; when all said yes, runs
  // the collecting hook, if any, and stores the collected flag.
  bool PassesFilters(const IGameActivity& activity);

 private:
  std::string ReplaceKeywords(const std::string& text);

  const CollectingHook* collecting_ = nullptr;
};
