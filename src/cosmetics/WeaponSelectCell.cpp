#include "cosmetics/WeaponSelectCell.h"

#include "cosmetics/WeaponProperty.h"
#include "cosmetics/WeaponSelect.h"
#include "engine/core/CloneMap.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& mark, bool shown) {
  if (engine::GameObject* go = mark.get()) go->SetActive(shown);
}

}  // namespace

void WeaponSelectCell::Init(WeaponSelect* panel, engine::GameObject* model) {
  BGSelect = engine::Ref<WeaponSelect>(panel);
  weaponModel = engine::Ref<engine::GameObject>(model);
}

void WeaponSelectCell::OnClick() {
  if (WeaponSelect* panel = BGSelect.get()) panel->OnCellClick(this);
}

void WeaponSelectCell::UpdateStatus(bool lock, bool select, bool inUse) {
  Show(gLock, lock);
  Show(gSelect, select);
  Show(gInUse, inUse);
  isLock = lock;
  isSelect = select;
  isInUse = inUse;
}

std::string WeaponSelectCell::GetId() const {
  const engine::GameObject* model = weaponModel.get();
  return model ? model->name() : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const { return WeaponProperty::DisplayName(GetId()); }

void WeaponSelectCell::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BGSelect);
  map.Remap(gLock);
  map.Remap(gSelect);
  map.Remap(gInUse);
  map.Remap(weaponModel);
}
