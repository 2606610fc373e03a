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
  const std::string songId = achievement->SongId();
  LevelController* level = LevelController::ins.get();
  std::shared_ptr<Song> song = level && !songId.empty() ? level->GetSong(songId) : nullptr;
  if (!song)
    engine::Log::Error("Challenge achievement " + achievement->id + ": song " +
                       (achievement->songFilter ? achievement->songFilter->songId : std::string()) +
                       " is not in the song list");
  const bool gotOver = achievement->IsGotOver(ownerChallengeId);
  challengeAchievement = std::move(achievement);
  challengeId = std::move(ownerChallengeId);
  const bool byAds = gotOver && challengeAchievement->IsGotOverByAds(challengeId);
  if (engine::Image* image = icon.get()) {
    image->sprite = song ? song->opCharacterIcon : nullptr;
    image->color = engine::Color{1, 1, 1, gotOver ? 1.0f : kNotGotOverAlpha};
  }
  if (engine::GameObject* mark = collectedIcon.get()) mark->SetActive(gotOver && !byAds);
  if (engine::GameObject* mark = byPassIcon.get()) mark->SetActive(byAds);
  if (engine::Image* image = icon.get()) UiHelper::FitHeightToSprite(*image);
  if (engine::Text* title = txtTitle.get()) title->text = challengeAchievement->Title();
}

void ChallengeAchievementItemController::OnClick() {
  if (handlers_.empty()) return;
  // A copy: a handler may add or remove handlers.
  const auto handlers = handlers_;
  const auto achievement = challengeAchievement;
  for (const auto& [id, handler] : handlers)
    if (handler) handler(achievement);
}

int ChallengeAchievementItemController::AddOnPlayingChallengeEvent(PlayingChallengeHandler handler) {
  const int id = nextHandlerId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void ChallengeAchievementItemController::RemoveOnPlayingChallengeEvent(int handlerId) {
  std::erase_if(handlers_, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

void ChallengeAchievementItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(icon);
  map.Remap(txtTitle);
  map.Remap(byPassIcon);
  map.Remap(collectedIcon);
}
