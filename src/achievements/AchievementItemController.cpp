/*
 * Fills one row of the achievement list and turns a tap on it into navigation. Show stores the
 * achievement that OnClick reads later, so a tap before the first Show does nothing. OnClick
 * searches the achievement's filters for a song, a week and a game mode. It then leaves its choice
 * in shared state, the preference store for free play or LevelController's currentWeek for the
 * story, and only after that asks the screen to open. RewardText needs no row: it works from its
 * argument and the GameConstants switches.
 */
#include "achievements/AchievementItemController.h"

#include <algorithm>
#include <utility>

#include "achievements/BaseAchievement.h"
#include "achievements/IAchievement.h"
#include "achievements/IAchievementWayIn.h"
#include "achievements/filters/BaseCountableFilter.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

constexpr std::string_view kSearchPrefix = "search_";

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again. `from` must not be empty: an empty one matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The switch values under which the reward system grants custom content.
bool CustomContentGranted() {
  const int32_t value = GameConstants::CUSTOM_MAP_OR_SONG_ENABLE;
  return value == GameConstants::CUSTOM_MAP_AND_SONG_ENABLE || value == GameConstants::CUSTOM_MAP_ENABLE ||
         value == GameConstants::CUSTOM_SONG_ENABLE;
}

// The achievement's filters, then the targets of its countable ones (one
// level only).
std::vector<FilterPtr> GatherFilters(const BaseAchievement& achievement) {
  // Direct filters come before the targets, so First prefers a filter of the achievement itself to
  // one nested in a countable filter. The countable filters stay in the result too.
  std::vector<FilterPtr> gathered(achievement.Filters().begin(), achievement.Filters().end());
  for (const FilterPtr& filter : achievement.Filters())
    if (auto countable = std::dynamic_pointer_cast<BaseCountableFilter>(filter))
      gathered.insert(gathered.end(), countable->targets.begin(), countable->targets.end());
  return gathered;
}

// The earliest filter that is a T, or null when there is none. Null entries fail the cast and are
// passed over.
template <class T>
std::shared_ptr<T> First(const std::vector<FilterPtr>& filters) {
  for (const FilterPtr& filter : filters)
    if (auto found = std::dynamic_pointer_cast<T>(filter)) return found;
  return nullptr;
}

}  // namespace

void AchievementItemController::Show(std::shared_ptr<IAchievement> shown) {
  if (!shown) return;
  // Read once, so the lock, the blur and the progress bar agree with each other.
  const bool collected = shown->Collected();
  achievement = std::move(shown);
  if (engine::Text* label = txtTitle.get()) label->text = achievement->Title();
  if (engine::Text* label = txtContent.get()) label->text = achievement->Content();
  if (engine::GameObject* object = locked.get()) object->SetActive(!collected);
  if (engine::GameObject* object = blur.get()) object->SetActive(!collected);
  if (engine::Image* image = icon.get()) image->sprite = achievement->Icon();

  const AchievementProgress counts = achievement->Progress();
  // The target test also keeps the division below from dividing by zero.
  const bool showProgress = !collected && counts.Target() > 0;
  if (engine::GameObject* object = progressContainer.get()) object->SetActive(showProgress);
  if (showProgress) {
    // Cast before dividing, as integers would give 0 for 3 of 10 instead of 0.3. The clamp limits
    // only the bar: 12 of 10 fills it completely while the label still reads "12 / 10".
    const float amount = static_cast<float>(counts.Current()) / static_cast<float>(counts.Target());
    if (engine::Image* bar = progress.get()) bar->set_fillAmount(std::clamp(amount, 0.0f, 1.0f));
    if (engine::Text* label = txtProgressDetail.get())
      label->text = std::to_string(counts.Current()) + " / " + std::to_string(counts.Target());
  }

  const bool avatar = achievement->UseAvatarAchievementFilter();
  if (engine::Image* image = secondaryIcon.get()) {
    image->gameObject()->SetActive(avatar);
    if (avatar) image->sprite = achievement->SecondaryIcon();
  }
  if (engine::Text* label = txtReward.get()) label->text = RewardText(achievement->Rewards());
  // Activated last, when the row's fields are already filled.
  gameObject()->SetActive(true);
}

std::string AchievementItemController::RewardText(const std::vector<std::shared_ptr<RewardData>>& rewards) {
  if (GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED < 1 || rewards.empty()) return "";
  const bool customGranted = CustomContentGranted();
  const bool songsOnly = GameConstants::CUSTOM_MAP_OR_SONG_ENABLE == GameConstants::CUSTOM_SONG_ENABLE;
  std::string text(kRewardHeading);
  bool any = false;
  for (const std::shared_ptr<RewardData>& reward : rewards) {
    if (!reward) continue;
    const bool custom =
        reward->rewardType == RewardType::UNLOCK_BACKGROUND || reward->rewardType == RewardType::UNLOCK_MUSIC_SONG;
    // Only the two custom reward types depend on the switch; a reward of another type is listed
    // whatever its value.
    if (custom && !customGranted) continue;
    std::string line = reward->description;
    // Runs on every listed line, not just on custom rewards: "Background Sky" becomes "custom
    // music of song Sky". The match is case-sensitive.
    if (songsOnly) ReplaceAll(line, kBackgroundWord, kCustomSongWords);
    text += '\n';
    text += line;
    any = true;
  }
  // With every reward skipped, the text holds the heading alone, so the label is left empty
  // instead.
  return any ? text : "";
}

void AchievementItemController::OnClick() {
  if (!achievement || achievement->Collected()) return;
  auto base = std::dynamic_pointer_cast<BaseAchievement>(achievement);
  // The filters are reached through BaseAchievement; another kind of IAchievement has no
  // destination here.
  if (!base) return;
  const std::vector<FilterPtr> filters = GatherFilters(*base);
  const std::string id = achievement->Id();

  // The song: the first song filter's; a missing one is reported below.
  std::string songId;
  // When set, songId serves only as the name in the warning. A place such as "#3" is not a song id
  // and must not be looked up.
  bool songMissing = false;
  if (auto songFilter = First<SongFilter>(filters)) {
    if (std::shared_ptr<Song> song = songFilter->GetTargetSong()) {
      songId = song->id;
    } else {
      // The song it names: its id, or its place in the song list.
      songId = songFilter->targetSpecificSong ? songFilter->songId : "#" + std::to_string(songFilter->songIndex);
      songMissing = true;
    }
  }
  // Stays 0 when no filter gives a week. A story filter that has its own week filter overrides the
  // week found on the line before.
  int week = 0;
  if (auto weekFilter = First<WeekFilter>(filters)) week = weekFilter->Week();
  GameMode target = GameMode::FreePlay;
  if (auto story = First<StoryModeWeekFilter>(filters)) {
    if (story->weekFilter) week = story->weekFilter->Week();
    target = GameMode::StoryMode;
  }
  // Checked last, so a mode filter overrules the story filter. With a story filter and a mode
  // filter whose playedInMode is false, the tap goes to free play and the week is not used.
  if (auto mode = First<GameModeFilter>(filters)) target = mode->playedInMode ? mode->gameMode : GameMode::FreePlay;

  // Other modes have no screen to open from here, so the tap ends without a log entry.
  if (target != GameMode::FreePlay && target != GameMode::StoryMode) return;
  // Checked before anything is written: a refused tap must not leave a
  // search or a week behind for the next visit.
  auto* screen = dynamic_cast<IAchievementWayIn*>(SceneController::ins.get());
  if (!screen) {
    engine::Log::Warning("Achievement " + id + ": the scene controller is not the mode-select screen; nothing opens");
    return;
  }
  if (target == GameMode::FreePlay) {
    LevelController* level = LevelController::ins.get();
    // Without a level controller the song counts as not found. An achievement with no song filter
    // has an empty songId and opens free play without a warning.
    std::shared_ptr<Song> song = !songMissing && !songId.empty() && level ? level->GetSong(songId) : nullptr;
    if (song) {
      // The stored search uses the song's name, not its id, and is written before the screen
      // opens.
      engine::PreferenceStore::Default().SetString(
          std::string(SceneController::SCENE_LEVEL_SELECT) + std::string(SceneController::kSubScreenKeySuffix),
          std::string(kSearchPrefix) + song->songName);
    } else if (songMissing || !songId.empty()) {
      engine::Log::Warning("Achievement " + id + ": song " + songId + " not found");
    }
    screen->OpenFreePlay();
  } else {
    // Set before the screen opens. Without a level controller the story weeks still open, but no
    // week is chosen.
    if (LevelController* level = LevelController::ins.get()) level->currentWeek = week;
    screen->OpenStoryWeeks();
  }
}

// Covers all ten Ref members of the header; a new one belongs here too. The achievement is a
// shared_ptr, not a Ref, and is not remapped.
void AchievementItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtTitle);
  map.Remap(icon);
  map.Remap(secondaryIcon);
  map.Remap(txtContent);
  map.Remap(locked);
  map.Remap(blur);
  map.Remap(progressContainer);
  map.Remap(progress);
  map.Remap(txtProgressDetail);
  map.Remap(txtReward);
}
