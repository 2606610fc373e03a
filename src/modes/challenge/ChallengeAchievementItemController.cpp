/*
 * Draws one achievement row from the progress store and passes taps on to subscribers. Show stores
 * the achievement and challenge id along with the visuals, and OnClick later hands out that stored
 * achievement. Marks changed in between appear only after another Show.
 */
#include "modes/challenge/ChallengeAchievementItemController.h"

#include <algorithm>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "util/UiHelper.h"

void ChallengeAchievementItemController::Show(std::shared_ptr<ChallengeAchievement> achievement,
                                              std::string ownerChallengeId) {
  if (!achievement) return;
  // The song and the got-over mark are read before the moves below empty both parameters.
  std::shared_ptr<Song> song = achievement->ListedSong();
  const bool gotOver = achievement->IsGotOver(ownerChallengeId);
  challengeAchievement = std::move(achievement);
  challengeId = std::move(ownerChallengeId);
  // Requiring gotOver as well means a leftover by-ads mark alone shows neither icon.
  const bool byAds = gotOver && challengeAchievement->IsGotOverByAds(challengeId);
  if (engine::Image* image = icon.get()) {
    image->sprite = song ? song->opCharacterIcon : nullptr;
    image->color = engine::Color{1, 1, 1, gotOver ? 1.0f : kNotGotOverAlpha};
  }
  if (engine::GameObject* mark = collectedIcon.get()) mark->SetActive(gotOver && !byAds);
  if (engine::GameObject* mark = byPassIcon.get()) mark->SetActive(byAds);
  // Fitting comes after the sprite is assigned, since it works from the image's current sprite.
  if (engine::Image* image = icon.get()) UiHelper::FitHeightToSprite(*image);
  if (engine::Text* title = txtTitle.get()) title->text = challengeAchievement->Title();
}

void ChallengeAchievementItemController::OnClick() {
  if (handlers_.size() == 0) return;
  // A copy: a handler may replace the row's achievement.
  const auto achievement = challengeAchievement;
  handlers_.Invoke(achievement);
}

engine::Subscription ChallengeAchievementItemController::AddOnPlayingChallengeEvent(PlayingChallengeHandler handler) {
  return handlers_.Add(std::move(handler));
}

void ChallengeAchievementItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(icon);
  map.Remap(txtTitle);
  map.Remap(byPassIcon);
  map.Remap(collectedIcon);
}
