#pragma once
// WeaponSelect: the weapon panel. Its cells (WeaponSelectCell, placed in the
// scene under tParentIcon, in display order) are marked locked, selected or
// in use; the use button puts an unlocked weapon in use, the ad button
// unlocks the current weapon for a rewarded ad and the coin button for its
// price. Stored in the preference store, without an explicit save:
//   "UnlockWeapon" + id   int, 1 once the weapon is unlocked
//   "InUseWeapon"         the weapon in use; absent: the first child's weapon
// No other part of the game reads the choice.
//
// Open and Close are bound to buttons; the first Open runs Init once per
// panel object (the defaults of listDefault become unlocked, the in-use cell
// is clicked and used, the list scrolls back to its start).
//
// Decisions:
// - OnCellClick makes the cell current and shows a copy of its model on the
//   character under tWeaponShow (the first PlayerProperty there), placed by
//   the model's WeaponProperty and the character's PlayerProperty; it sets
//   the three buttons as OnWeaponUse does, without putting the weapon in use.
//   tCoinNumber shows the cell's price.
// - OnUnlockWithCoin unlocks the current weapon as the selection lists do:
//   a balance below its price gives kNotEnoughCoinToast; otherwise the coins
//   are spent, the coin views refreshed and the weapon unlocked and used. An
//   already unlocked weapon spends nothing.
// - Without an ads manager the ad button gives kNoAdsToast, as a failed ad.
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdMessages.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine
class WeaponSelectCell;

class WeaponSelect : public engine::Component {
  ENGINE_COMPONENT(WeaponSelect)

 public:
  static constexpr std::string_view kUnlockKey = "UnlockWeapon";
  static constexpr std::string_view kInUseKey = "InUseWeapon";
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsOrInternetToast;
  static constexpr std::string_view kNotEnoughCoinToast = "Not enough coin to unlock!";
  static constexpr float kScrollBackSeconds = 1.0f;

  std::vector<std::string> listDefault;
  engine::Ref<engine::Transform> tParentIcon;
  engine::Ref<engine::Transform> tWeaponShow;
  engine::Ref<engine::GameObject> gButtonUse;
  engine::Ref<engine::GameObject> gButtonUnlockAds;
  engine::Ref<engine::GameObject> gButtonUnlockCoin;
  engine::Ref<engine::Text> tCoinNumber;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<WeaponSelectCell> currentCell;
  bool isInitialized = false;
  // The copy of the clicked cell's model on the shown character.
  engine::Ref<engine::GameObject> shownWeapon;

  void Open();
  void Close();
  void UpdateState();
  void OnCellClick(WeaponSelectCell* cell);
  void OnWeaponUse(WeaponSelectCell* cell);
  void OnCellUnlock(WeaponSelectCell* cell, bool use);
  void OnPreviewUse();
  void OnPreviewUnlockWithAds();
  void OnUnlockWithCoin();
  engine::GameObject* GetWeapon() const;

  static bool IsUnlocked(const std::string& id);
  static std::string StoredInUse(const std::string& fallback);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Init();
  void UnlockCurrent();
  void SetButtons(const WeaponSelectCell& cell);
  void ShowOnCharacter(const WeaponSelectCell& cell);
  // The active cells under tParentIcon, in order.
  std::vector<WeaponSelectCell*> Cells() const;
  // The weapon of the first child's cell; empty when it has none.
  std::string FirstWeaponId() const;
};
