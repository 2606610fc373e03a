/*
 * Keeps download times as text preferences: SetTime writes a stamp, and IsExpired reads it back
 * through the same StampKey and measures its age against the UTC clock.
 */
#include "save/AssetCacheTimeStore.h"

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "save/CacheStamp.h"
#include "util/GameExtensions.h"
#include "util/TextUtil.h"

std::string AssetCacheTimeStore::StampKey(std::string_view key) {
  return std::string(kKeyPrefix) + GameExtensions::SanitizeKey(key);
}

bool AssetCacheTimeStore::IsExpired(std::string_view key) const {
  const std::string text = Get<std::string>(StampKey(key), "").value_or("");
  // An absent stamp and a stored empty text both end here, without the unreadable-stamp warning.
  if (text.empty()) return true;
  const auto ageHours = CacheStamp::AgeHours(text, engine::WallClock::UtcNow());
  if (!ageHours) {
    // The query string is left out: asset URLs may carry tokens.
    engine::Log::Warning("AssetCacheTimeStore: unreadable cache time \"" + text + "\" for " + engine::RedactUrl(key) +
                         "; the asset counts as expired");
    return true;
  }
  engine::Log::Info("Cache asset time: " + text + ", " + TextUtil::ShortestText(*ageHours));
  // The age is fractional: a stamp 90 minutes old compares as 1.5.
  return *ageHours > GameConstants::NHEXSONG;
}

void AssetCacheTimeStore::SetTime(const engine::DateTime& time, std::string_view key) {
  Set(StampKey(key), engine::FormatInvariantMinute(time));
}
