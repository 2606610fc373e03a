/*
 * Ties a weapon cell to its panel and its model: a click is passed on to the panel, and the model
 * object's name supplies both the id and the display name.
 */
#include "cosmetics/WeaponSelectCell.h"

#include "cosmetics/WeaponProperty.h"
#include "cosmetics/WeaponSelect.h"
#include "engine/core/CloneMap.h"

void WeaponSelectCell::Init(WeaponSelect* panel, engine::GameObject* model) {
  BGSelect = engine::Ref<WeaponSelect>(panel);
  weaponModel = engine::Ref<engine::GameObject>(model);
}

void WeaponSelectCell::OnClick() {
  // A cell whose panel reference is empty ignores the click.
  if (WeaponSelect* panel = BGSelect.get()) panel->OnCellClick(this);
}

std::string WeaponSelectCell::GetId() const {
  const engine::GameObject* model = weaponModel.get();
  return model ? model->name() : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const { return WeaponProperty::DisplayName(GetId()); }

void WeaponSelectCell::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BGSelect);
  RemapMarks(map);
  map.Remap(weaponModel);
}
