#pragma once
// WeaponSelectCell: one weapon of the weapon panel (WeaponSelect), placed in
// the scene: a button with the lock, selection and in-use marks, the
// weapon's model and its coin price. The weapon's id is the model's object
// name. The panel decides the marks (SelectionMarks).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/SelectionMarks.h"

class WeaponSelect;

class WeaponSelectCell : public engine::Component, public SelectionMarks {
  ENGINE_COMPONENT(WeaponSelectCell)

 public:
  engine::Ref<WeaponSelect> BGSelect;  // the owning panel
  engine::Ref<engine::GameObject> weaponModel;
  int coin = 0;  // 0 or less: unlocked by a rewarded ad

  void Init(WeaponSelect* panel, engine::GameObject* model);
  void OnClick();
  // Empty while the cell has no model.
  std::string GetId() const;
  std::string GetDisplayName() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
