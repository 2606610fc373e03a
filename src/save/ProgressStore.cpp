/*
 * Keeps challenge progress as integer flags in the preference store, under one key per pair of ids
 * for each of two prefixes, plus one key for the global unlock. The setter, the test and the
 * clearing of a flag build its key through the same helper, so a flag is found again only when
 * both ids are passed in the same order.
 */
#include "save/ProgressStore.h"

namespace {
// The ids "c1" and "a2" with kGotOverPrefix give "ChallengeStorage_GetOver_c1_a2".
std::string PairKey(std::string_view prefix, std::string_view challengeId, std::string_view achievementId) {
  std::string key(prefix);
  key.append(challengeId).append("_").append(achievementId);
  return key;
}
}  // namespace

std::string ProgressStore::GotOverKey(std::string_view challengeId, std::string_view achievementId) {
  return PairKey(kGotOverPrefix, challengeId, achievementId);
}

std::string ProgressStore::GotOverByAdsKey(std::string_view challengeId, std::string_view achievementId) {
  return PairKey(kGotOverByAdsPrefix, challengeId, achievementId);
}

void ProgressStore::SetGotOver(std::string_view challengeId, std::string_view achievementId) {
  Set(GotOverKey(challengeId, achievementId), int32_t{1});
}

bool ProgressStore::IsGotOver(std::string_view challengeId, std::string_view achievementId) const {
  // A missing key reads as 0 and so as not got over.
  return Get<int32_t>(GotOverKey(challengeId, achievementId), 0) == 1;
}

void ProgressStore::SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) {
  Set(GotOverByAdsKey(challengeId, achievementId), int32_t{1});
}

bool ProgressStore::IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const {
  return Get<int32_t>(GotOverByAdsKey(challengeId, achievementId), 0) == 1;
}

void ProgressStore::ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) {
  Set(GotOverByAdsKey(challengeId, achievementId), int32_t{0});
}

void ProgressStore::UnlockAll() { Set(kUnlockAllKey, int32_t{1}); }

bool ProgressStore::IsAllUnlocked() const { return Get<int32_t>(kUnlockAllKey, 0) == 1; }
