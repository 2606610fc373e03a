#pragma once
// IAssetCacheTimeStore: when each downloaded asset was cached (UTC), and
// whether that copy has grown too old.
#include <string_view>

#include "engine/time/WallClock.h"
#include "save/IPreferenceStore.h"

class IAssetCacheTimeStore : public virtual IPreferenceStore {
 public:
  virtual bool IsExpired(std::string_view key) const = 0;
  virtual void SetTime(const engine::DateTime& time, std::string_view key) = 0;
};
