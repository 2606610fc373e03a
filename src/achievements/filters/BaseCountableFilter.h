#pragma once
// BaseCountableFilter: counts every event that all its targets accept and is
// met when the count, compared with `count`, passes. The event being judged
// is counted before the comparison; nothing ever lowers a count. The
// owning achievement's id is not passed on to the targets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "achievements/CompareMode.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "engine/render/Sprite.h"

class BaseCountableFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  // Raises std::runtime_error "Achievement id is not assigned!" without an
  // achievement id.
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  bool IsAvatarAchievementFilter() override;
  std::string ReplaceKeywords(const std::string& text) override;
  // The image of the first avatar target when it is an icon filter.
  std::shared_ptr<engine::Sprite> Icon();
  // The targets themselves (shared filters, never copies).
  const std::vector<FilterPtr>& GetTargets() const { return targets; }

  virtual void IncrementCounter() = 0;
  virtual int32_t GetCurrentCount() = 0;

  int32_t count = 0;
  CompareMode compareModes = CompareMode::EQUALS;
  std::vector<FilterPtr> targets;
};
