#pragma once
// BaseAchievementFilter: one condition of an achievement or challenge, a
// data asset that achievements share. The asking achievement writes its id
// into `achievementId` before every Match and Progress, so filters that keep
// counts keep them for that achievement; the data may also give one. `name`
// is the filter's id in its data file, for messages.
#include <memory>
#include <string>
#include <utility>

#include "achievements/IGameEvent.h"
#include "achievements/filters/AchievementProgress.h"
#include "achievements/filters/IAchievementFilter.h"

class BaseAchievementFilter : public IAchievementFilter {
 public:
  void SetAchievementId(std::string id) { achievementId = std::move(id); }

  AchievementProgress Progress() override = 0;
  bool Match(const std::shared_ptr<IGameEvent>& condition) override = 0;
  // The condition as one line of rich text for the screens.
  virtual std::string Description() = 0;
  // Whether the filter can give its achievement a secondary image: exactly
  // when it is an icon filter (composites answer for their targets).
  virtual bool IsAvatarAchievementFilter();

  std::string achievementId;
  std::string name;
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;
