#pragma once
// IGameIntroStore: which intro videos were already shown.
#include "media/GameIntroData.h"
#include "save/IPreferenceStore.h"

class IGameIntroStore : public virtual IPreferenceStore {
 public:
  virtual bool HasShown(const GameIntroData& intro) const = 0;
  virtual void SetShown(const GameIntroData& intro) = 0;
};
