/*
 * Gathers the achievements, narrows them to those still uncollected, and offers an activity to
 * each in turn. Match relies on Uncollected, which relies on AllAchievements, so the three share
 * one order and look at the collected state afresh on every call. The loader at the end fills the
 * authored part from a JSON file.
 */
#include "achievements/AchievementCollection.h"

#include <exception>

#include "achievements/AchievementDataReader.h"
#include "achievements/GeneralAchievement.h"
#include "engine/log/Log.h"

std::vector<std::shared_ptr<BaseAchievement>> AchievementCollection::AllAchievements() const {
  std::vector<std::shared_ptr<BaseAchievement>> all = {
      GeneralAchievement::TwoJiverModeAchievement(), GeneralAchievement::ShottingModeAchievement(),
      GeneralAchievement::SkipstoneModeAchievement(), GeneralAchievement::ChallengeAchievement(),
      GeneralAchievement::NodeUpModeAchievement()};
  all.insert(all.end(), allAchievements.begin(), allAchievements.end());
  return all;
}

// Null entries are left out here, so Match can dereference each element without a check.
std::vector<std::shared_ptr<BaseAchievement>> AchievementCollection::Uncollected() const {
  std::vector<std::shared_ptr<BaseAchievement>> result;
  for (const auto& achievement : AllAchievements())
    if (achievement && !achievement->Collected()) result.push_back(achievement);
  return result;
}

AchievementList AchievementCollection::UncollectedAchievements() const {
  const auto uncollected = Uncollected();
  return {uncollected.begin(), uncollected.end()};
}

AchievementList AchievementCollection::Match(const IGameActivity& activity,
                                             const BaseAchievement::CollectingHook& beforeCollected) const {
  AchievementList completed;
  // Read once: what completes during the call stays in the list.
  for (const auto& achievement : Uncollected()) {
    try {
      // Lives for this one Match call; when Match throws, the scope ends before the handler below
      // runs.
      const BaseAchievement::CollectingScope scope(*achievement, beforeCollected);
      if (achievement->Match(&activity)) completed.push_back(achievement);
    } catch (const std::exception& error) {
      engine::Log::Error("Achievement " + achievement->Id() + ": " + error.what());
    }
  }
  return completed;
}

namespace engine {
std::shared_ptr<AchievementCollection> ResourceLoader<AchievementCollection>::Load(const std::string& path) {
  const auto file = Resources::Locate(path, {".json"});
  if (!file) return nullptr;
  // A file that is found but cannot be read gives null too, while text that does not parse still
  // gives a collection, with no authored entries.
  const auto text = Resources::ReadText(*file);
  if (!text) return nullptr;
  auto collection = std::make_shared<AchievementCollection>();
  collection->allAchievements = AchievementDataReader::WithBuiltInKinds().ReadAchievements(*text, path);
  return collection;
}
}  // namespace engine
