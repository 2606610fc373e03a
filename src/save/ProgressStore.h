#pragma once
// ProgressStore: challenge progress as 32-bit flags, set when exactly 1.
//   "ChallengeStorage_GetOver_" + challenge + "_" + achievement       1 once got over
//   "ChallengeStorage_GetOverByAds_" + challenge + "_" + achievement  1, or 0 once cleared
//   "UnlockAllChallengeKey"                                          1 once everything is unlocked
// The ids are joined without escaping, so (a, b_c) and (a_b, c) share one
// key. ClearGotOverByAds writes 0 rather than deleting the key. UnlockAll
// touches only its own flag: IsGotOver of a pair is not affected.
#include "save/IProgressStore.h"
#include "save/PreferenceStoreBase.h"

class ProgressStore : public PreferenceStoreBase, public IProgressStore {
 public:
  static constexpr std::string_view kGotOverPrefix = "ChallengeStorage_GetOver_";
  static constexpr std::string_view kGotOverByAdsPrefix = "ChallengeStorage_GetOverByAds_";
  static constexpr std::string_view kUnlockAllKey = "UnlockAllChallengeKey";

  ProgressStore() = default;

  void SetGotOver(std::string_view challengeId, std::string_view achievementId) override;
  bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const override;
  void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
  bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const override;
  void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
  void UnlockAll() override;
  bool IsAllUnlocked() const override;

 private:
  static std::string GotOverKey(std::string_view challengeId, std::string_view achievementId);
  static std::string GotOverByAdsKey(std::string_view challengeId, std::string_view achievementId);
};
