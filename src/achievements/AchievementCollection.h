#pragma once
// AchievementCollection: the one data asset listing the game's achievements,
// and the entry point through which activities complete them. The five
// mode-unlock presets come first (read anew each time), then the authored
// entries in file order. It keeps no state: collected flags live in the
// achievement store, and every list it returns is new.
#include <memory>
#include <string>
#include <vector>

#include "achievements/BaseAchievement.h"
#include "achievements/IGameActivity.h"
#include "engine/scene/Resources.h"

class AchievementCollection {
 public:
  static constexpr const char* kResourcePath = "achievements/AchievementCollection";

  std::vector<std::shared_ptr<BaseAchievement>> AllAchievements() const;
  AchievementList UncollectedAchievements() const;
  // The uncollected achievements the activity completes in this call, in
  // collection order. Each is asked once; one that raises an error is
  // logged and counted as not completed, and the others are still asked.
  // `beforeCollected` runs for each, right before its collected mark.
  AchievementList Match(const IGameActivity& activity,
                        const BaseAchievement::CollectingHook& beforeCollected = {}) const;

  std::vector<std::shared_ptr<BaseAchievement>> allAchievements;

 private:
  std::vector<std::shared_ptr<BaseAchievement>> Uncollected() const;
};

namespace engine {
template <>
struct ResourceLoader<AchievementCollection> {
  // None for a missing path; a file with errors gives what could be read
  // (at least the presets), with the errors logged.
  static std::shared_ptr<AchievementCollection> Load(const std::string& path);
};
}  // namespace engine
