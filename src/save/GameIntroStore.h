#pragma once
// GameIntroStore: an intro counts as shown once "gameintro-" + its url holds
// a value other than 0; SetShown always stores 1. The url is used as it is
// (an intro without one uses "gameintro-"), so two records with the same url
// are the same intro. The intro is taken by reference: there is no missing
// intro to refuse.
#include "save/IGameIntroStore.h"
#include "save/PreferenceStoreBase.h"

class GameIntroStore : public PreferenceStoreBase, public IGameIntroStore {
 public:
  static constexpr std::string_view kKeyPrefix = "gameintro-";

  GameIntroStore() = default;

  bool HasShown(const GameIntroData& intro) const override;
  void SetShown(const GameIntroData& intro) override;

 private:
  static std::string KeyOf(const GameIntroData& intro);
};
