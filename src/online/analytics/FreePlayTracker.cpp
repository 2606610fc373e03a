/*
 * Both methods put their own fixed prefix before the caller's text, which stays unchanged, and
 * send the result as one design event.
 */
#include "online/analytics/FreePlayTracker.h"

#include <string>

#include "engine/services/Analytics.h"

void FreePlayTracker::TrackBotPlay(std::string_view text) {
  engine::Analytics::Get().AddDesignEvent(std::string(kBotPlayPrefix) + std::string(text));
}

void FreePlayTracker::TrackCustomTime(std::string_view text) {
  engine::Analytics::Get().AddDesignEvent(std::string(kCustomTimePrefix) + std::string(text));
}
