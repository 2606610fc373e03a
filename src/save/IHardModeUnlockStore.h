#pragma once
// IHardModeUnlockStore: whether hard mode is unlocked, per id.
#include <string_view>

#include "save/IPreferenceStore.h"

class IHardModeUnlockStore : public virtual IPreferenceStore {
 public:
  virtual void SetUnlocked(std::string_view id, bool unlocked) = 0;
  virtual bool IsUnlocked(std::string_view id) const = 0;
};
