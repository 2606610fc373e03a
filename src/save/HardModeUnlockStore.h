#pragma once
// HardModeUnlockStore: id + "-hard-mode-unlock" holds 1 or 0; only exactly 1
// reads as unlocked (a stored 2 is locked). The registry can hand it out,
// though nothing in the game asks for it yet.
#include "save/IHardModeUnlockStore.h"
#include "save/PreferenceStoreBase.h"

class HardModeUnlockStore : public PreferenceStoreBase, public IHardModeUnlockStore {
 public:
  static constexpr std::string_view kKeySuffix = "-hard-mode-unlock";

  HardModeUnlockStore() = default;

  void SetUnlocked(std::string_view id, bool unlocked) override;
  bool IsUnlocked(std::string_view id) const override;

 private:
  static std::string KeyOf(std::string_view id);
};
