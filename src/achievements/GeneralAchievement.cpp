/*
 * Builds the mode-unlock achievements and decides which activities may complete a general
 * achievement. The five factories differ only in their texts and story-week filter; UnlockPreset
 * fills in the rest and takes the icon from a cache held by the current world. Match sorts
 * activities by class first, and only those let through reach PassesFilters, which gives the final
 * answer.
 */
#include "achievements/GeneralAchievement.h"

#include "achievements/ActionEventActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "catalogue/Song.h"
#include "engine/core/World.h"
#include "engine/render/ImageResources.h"

namespace {
// The mode-unlock icon, loaded once per world: the collection rebuilds the
// five presets on every read, and a read must not touch the disk.
struct UnlockModeIcon : engine::WorldService {
  explicit UnlockModeIcon(engine::World&) {}
  // Kept apart from `sprite` so that a load that gave null still counts as done and is not tried
  // again on the next read.
  bool loaded = false;
  std::shared_ptr<engine::Sprite> sprite;
};

std::shared_ptr<engine::Sprite> SharedUnlockModeIcon() {
  engine::World* world = engine::World::Current();
  // Without a current world there is nowhere to keep the icon, so each such call loads it again.
  if (!world) return engine::Resources::Load<engine::Sprite>(GeneralAchievement::kUnlockModeIcon);
  // The service belongs to the world, so a new world starts with `loaded` false and loads the icon
  // once more.
  auto& icon = world->Service<UnlockModeIcon>();
  if (!icon.loaded) {
    icon.sprite = engine::Resources::Load<engine::Sprite>(GeneralAchievement::kUnlockModeIcon);
    icon.loaded = true;
  }
  return icon.sprite;
}

std::shared_ptr<GeneralAchievement> UnlockPreset(const char* id, const char* title, const char* content,
                                                 FilterPtr filter) {
  auto achievement = std::make_shared<GeneralAchievement>();
  achievement->show = false;
  achievement->id = id;
  achievement->title = title;
  achievement->content = content;
  achievement->icon = SharedUnlockModeIcon();
  // The assignment replaces the whole list, leaving the passed filter as the preset's only
  // condition.
  achievement->filters = {std::move(filter)};
  return achievement;
}
}  // namespace

std::shared_ptr<GeneralAchievement> GeneralAchievement::TwoJiverModeAchievement() {
  return UnlockPreset("TwoJiverModeAchievement", "Two Jiver mode is unlocked", "You unlock Two Jiver mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockTwoJiverFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ShottingModeAchievement() {
  return UnlockPreset("ShottingModeAchievement", "Shooting mode is unlocked", "You unlock Shooting mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockShottingModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::SkipstoneModeAchievement() {
  return UnlockPreset("SkipstoneModeAchievement", "Skipstone mode is unlocked",
                      "You unlock Skipstone mode! Let's enjoy!", StoryModeWeekFilter::UnlockSkipstoneModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ChallengeAchievement() {
  return UnlockPreset("ChallengeAchievement", "Challenge mode is unlocked", "You unlock Challenge mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockChallengeModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::NodeUpModeAchievement() {
  return UnlockPreset("NodeUpModeAchievement", "Note Up mode is unlocked", "You unlock Note Up mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockNoteUpModeFilter());
}

bool GeneralAchievement::Match(const IGameActivity* activity) {
  if (!activity) return false;
  // A lost game's GameRecordActivity shares only the RecordActivity base with
  // SongFinishedActivity, so it fails this cast and the next one and is refused.
  if (const auto* finished = dynamic_cast<const SongFinishedActivity*>(activity)) {
    // The tutorial is turned away before PassesFilters is called, so its result never gets as far
    // as the filters.
    if (finished->GetResultRecord().SongId() == Song::TutorialId) return false;
  } else if (!dynamic_cast<const ActionEventActivity*>(activity)) {
    return false;
  }
  return PassesFilters(*activity);
}
