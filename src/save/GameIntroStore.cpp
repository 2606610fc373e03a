/*
 * Remembers shown intros as integer preferences; both methods share KeyOf, and an absent value
 * reads as not shown.
 */
#include "save/GameIntroStore.h"

std::string GameIntroStore::KeyOf(const GameIntroData& intro) { return std::string(kKeyPrefix) + intro.url; }

bool GameIntroStore::HasShown(const GameIntroData& intro) const { return Get<int32_t>(KeyOf(intro), 0) != 0; }

void GameIntroStore::SetShown(const GameIntroData& intro) { Set(KeyOf(intro), int32_t{1}); }
