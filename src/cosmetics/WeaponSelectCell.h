#pragma once
// WeaponSelectCell: one weapon of the weapon panel (WeaponSelect), placed in
// the scene: a button with the lock, selection and in-use marks, the
// weapon's model and its coin price. The weapon's id is the model's object
// name. The panel decides the marks; the cell only shows them and keeps
// the three flags it was last given.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WeaponSelect;

class WeaponSelectCell : public engine::Component {
  ENGINE_COMPONENT(WeaponSelectCell)

 public:
  engine::Ref<WeaponSelect> BGSelect;  // the owning panel
  engine::Ref<engine::GameObject> gLock;
  engine::Ref<engine::GameObject> gSelect;
  engine::Ref<engine::GameObject> gInUse;
  engine::Ref<engine::GameObject> weaponModel;
  int coin = 0;  // 0 or less: unlocked by a rewarded ad
  bool isLock = false;
  bool isSelect = false;
  bool isInUse = false;

  void Init(WeaponSelect* panel, engine::GameObject* model);
  void OnClick();
  void UpdateStatus(bool lock, bool select, bool inUse);
  // Empty while the cell has no model.
  std::string GetId() const;
  std::string GetDisplayName() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
