/*
 * Forwards game progress to the analytics service, fetched anew in each method. Collected
 * achievements become design events with a fixed prefix, while progressions report a start without
 * a score and a completion or failure with one.
 */
#include "online/GameProgressTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void GameProgressTracker::OnCollectedAchievement(std::string_view achievementId) {
  engine::Analytics::Get().AddDesignEvent("ICustomGameEvent:OnCollectedAchievement:" + std::string(achievementId));
}

// The name passes through with no prefix, so the caller supplies the whole event text.
void GameProgressTracker::TrackDesignEvent(std::string_view eventName) {
  engine::Analytics::Get().AddDesignEvent(eventName);
}

void GameProgressTracker::ProgressionStart(std::string_view name) {
  engine::Analytics::Get().AddProgressionEvent(engine::ProgressionStatus::Start, name);
}

void GameProgressTracker::ProgressionComplete(std::string_view name, int score) {
  // The two empty arguments fill the parameters between name and score.
  engine::Analytics::Get().AddProgressionEvent(engine::ProgressionStatus::Complete, name, {}, {}, score);
}

void GameProgressTracker::ProgressionFail(std::string_view name, int score) {
  engine::Analytics::Get().AddProgressionEvent(engine::ProgressionStatus::Fail, name, {}, {}, score);
}
