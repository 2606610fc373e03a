#include "util/GameClock.h"

#include <string>

#include "engine/store/PreferenceStore.h"

engine::DateTime GameClock::Now() { return engine::WallClock::LocalNow(); }

void GameClock::SetDebugTime(const engine::DateTime& target) {
  // The present is read once, so the stored count is one exact difference.
  const int64_t seconds = target.ToUnixSeconds() - engine::WallClock::LocalNow().ToUnixSeconds();
  StoreDebugOffset(std::to_string(seconds * kTicksPerSecond));
}

void GameClock::ClearDebugTime() { StoreDebugOffset(""); }

void GameClock::StoreDebugOffset(std::string_view text) {
  engine::PreferenceStore::Default().SetString(kDebugOffsetTimeKey, text);
}
