#pragma once
// IProgressStore: challenge-mode progress. In every pair operation the first
// id is the challenge's, the second the challenge achievement's.
#include <string_view>

#include "save/IPreferenceStore.h"

class IProgressStore : public virtual IPreferenceStore {
 public:
  virtual void SetGotOver(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const = 0;
  virtual void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const = 0;
  virtual void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void UnlockAll() = 0;
  virtual bool IsAllUnlocked() const = 0;
};
