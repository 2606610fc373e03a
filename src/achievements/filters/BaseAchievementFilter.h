#pragma once
// BaseAchievementFilter: one condition of an achievement or challenge, a
// data asset that achievements share. The asking achievement writes its id
// into `achievementId` before every Match and Progress, so filters that keep
// counts keep them for that achievement. `name` is the filter's id in its
// data file, for messages.
#include <memory>
#include <string>
#include <utility>

#include "achievements/IGameEvent.h"
#include "achievements/filters/AchievementProgress.h"

class BaseAchievementFilter {
 public:
  virtual ~BaseAchievementFilter() = default;

  void SetAchievementId(std::string id) { achievementId = std::move(id); }

  virtual AchievementProgress Progress() { return AchievementProgress::Empty(); }
  virtual bool Match(const std::shared_ptr<IGameEvent>& gameEvent) = 0;
  virtual std::string Description() { return {}; }
  // Whether the filter gives its achievement a secondary image.
  virtual bool IsAvatarAchievementFilter() { return false; }

  std::string achievementId;
  std::string name;
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;
