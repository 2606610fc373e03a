/*
 * Stores unlock flags as integer preferences; both methods share KeyOf, and an id never stored
 * reads as locked.
 */
#include "save/HardModeUnlockStore.h"

std::string HardModeUnlockStore::KeyOf(std::string_view id) { return std::string(id) + std::string(kKeySuffix); }

void HardModeUnlockStore::SetUnlocked(std::string_view id, bool unlocked) { Set(KeyOf(id), int32_t{unlocked ? 1 : 0}); }

bool HardModeUnlockStore::IsUnlocked(std::string_view id) const { return Get<int32_t>(KeyOf(id), 0) == 1; }
