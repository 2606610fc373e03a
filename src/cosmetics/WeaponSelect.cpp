/*
 * Runs the weapon panel on top of two kinds of stored value, an unlock flag per weapon and the id
 * in use. Clicks, uses and unlocks write the store or currentCell first and then call UpdateState,
 * which reads both again and marks the cells, after which the buttons are set from the cell's
 * flags. Both the ad and the coin path end in OnCellUnlock, which stores the unlock and puts the
 * weapon in use. A click also swaps the model copy shown on the character.
 */
#include "cosmetics/WeaponSelect.h"

#include "ads/AdsManager.h"
#include "cosmetics/PlayerProperty.h"
#include "cosmetics/WeaponProperty.h"
#include "cosmetics/WeaponSelectCell.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/coins/PlayerInfoController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"
#include "util/SceneObjectUtil.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// The kind brings its own colon: "WeaponUnlock:" with id "axe" is sent as "Game:WeaponUnlock:axe".
void DesignEvent(std::string_view kind, const std::string& id) {
  engine::Analytics::Get().AddDesignEvent("Game:" + std::string(kind) + id, 1.0);
}

}  // namespace

bool WeaponSelect::IsUnlocked(const std::string& id) { return Store().GetInt(std::string(kUnlockKey) + id, 0) != 0; }

std::string WeaponSelect::StoredInUse(const std::string& fallback) {
  return Store().GetString(std::string(kInUseKey), fallback);
}

std::vector<WeaponSelectCell*> WeaponSelect::Cells() const {
  std::vector<WeaponSelectCell*> cells;
  engine::Transform* parent = tParentIcon.get();
  if (!parent) return cells;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
  }
  return cells;
}

// Unlike Cells(), this takes child 0 even when it is inactive. The result is the fallback for a
// store that holds no weapon in use.
std::string WeaponSelect::FirstWeaponId() const {
  engine::Transform* parent = tParentIcon.get();
  if (!parent || parent->childCount() == 0) return {};
  auto* cell = parent->GetChild(0)->gameObject()->GetComponent<WeaponSelectCell>();
  return cell ? cell->GetId() : std::string();
}

void WeaponSelect::Open() {
  gameObject()->SetActive(true);
  if (!isInitialized) Init();
}

void WeaponSelect::Close() {
  gameObject()->SetActive(false);
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void WeaponSelect::Init() {
  isInitialized = true;
  // Has to precede UpdateState, which reads the locks from the store; otherwise the default
  // weapons would be marked locked on the first pass.
  for (const std::string& id : listDefault) Store().SetInt(std::string(kUnlockKey) + id, 1);
  UpdateState();
  // UpdateState has just put the in-use cell here if none was set. With no matching cell it stays
  // empty, and nothing is clicked or stored.
  if (WeaponSelectCell* cell = currentCell.get()) {
    OnCellClick(cell);
    OnWeaponUse(cell);
  }
  if (engine::ScrollRect* view = scrollRect.get()) engine::DoHorizontalNormalizedPos(view, 0, kScrollBackSeconds);
}

void WeaponSelect::UpdateState() {
  const std::string inUseId = StoredInUse(FirstWeaponId());
  for (WeaponSelectCell* cell : Cells()) {
    const std::string id = cell->GetId();
    const bool lock = !IsUnlocked(id);
    const bool inUse = inUseId == id;
    // Worked out before currentCell is adopted below, so on the first pass the in-use cell is not
    // yet marked selected. The click in Init runs UpdateState again and corrects that.
    const bool select = currentCell && currentCell->GetId() == id;
    cell->UpdateStatus(lock, select, inUse);
    if (inUse && !currentCell) currentCell = engine::Ref<WeaponSelectCell>(cell);
  }
}

// At most one button shows: a locked cell with price 0 offers the ad, one with price 50 offers
// coins, an unlocked one offers use, and the weapon in use offers none. Both callers run
// UpdateState first, since the choice rests on the cell's flags and not on the store.
void WeaponSelect::SetButtons(const WeaponSelectCell& cell) {
  SetShown(gButtonUnlockAds, cell.isLock && cell.coin < 1);
  SetShown(gButtonUnlockCoin, cell.isLock && cell.coin > 0);
  SetShown(gButtonUse, !cell.isLock && !cell.isInUse);
}

void WeaponSelect::ShowOnCharacter(const WeaponSelectCell& cell) {
  // The old copy goes before the early return below, so clicking a cell without a model leaves no
  // weapon on display.
  if (engine::GameObject* old = shownWeapon.get()) engine::Destroy(old);
  shownWeapon = {};
  engine::Transform* area = tWeaponShow.get();
  const engine::GameObject* model = cell.weaponModel.get();
  if (!area || !model) return;
  PlayerProperty* player = area->gameObject()->GetComponentInChildren<PlayerProperty>(true);
  engine::Transform* holder = area;
  if (player) {
    holder = player->transform();
    holder->set_localPosition(player->offsetPosition);
    // The character's scale sits on the parent and multiplies into the weapon: a character scale
    // of 2 and a weapon scale of 0.5 with offsetScale 1 give 1 relative to the area.
    holder->set_localScale(engine::Vec3::One() * player->scale);
  }
  engine::GameObject* copy = engine::Instantiate(*model, holder);
  // WeaponProperty::weaponName reads the object's name, so the copy must carry the model's.
  copy->set_name(model->name());
  copy->SetActive(true);
  engine::Transform* t = copy->transform();
  if (const WeaponProperty* property = model->GetComponent<WeaponProperty>()) {
    t->set_localPosition(property->offsetPosition);
    t->set_localEulerAngles(property->offsetRotation);
    t->set_localScale(property->offsetScale * property->scale);
  } else {
    t->set_localPosition({0, 0, 0});
    t->set_localEulerAngles({0, 0, 0});
    t->set_localScale(engine::Vec3::One());
  }
  shownWeapon = engine::Ref<engine::GameObject>(copy);
}

void WeaponSelect::OnCellClick(WeaponSelectCell* cell) {
  if (!cell) return;
  // Set before UpdateState, which marks as selected the cell whose id equals currentCell's.
  currentCell = engine::Ref<WeaponSelectCell>(cell);
  UpdateState();
  ShowOnCharacter(*cell);
  if (engine::Text* price = tCoinNumber.get()) price->text = std::to_string(cell->coin);
  SetButtons(*cell);
}

// A null cell means the current one. The lock is not tested here; callers are expected to pass a
// weapon that may be used, and OnCellUnlock stores the unlock before calling.
void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
  if (cell) currentCell = engine::Ref<WeaponSelectCell>(cell);
  WeaponSelectCell* used = currentCell.get();
  if (!used) return;
  Store().SetString(std::string(kInUseKey), used->GetId());
  UpdateState();
  SetButtons(*used);
}

void WeaponSelect::OnPreviewUse() {
  WeaponSelectCell* cell = currentCell.get();
  if (!cell) return;
  OnWeaponUse(cell);
  DesignEvent("WeaponSelect:", cell->GetId());
}

void WeaponSelect::OnPreviewUnlockWithAds() {
  if (!currentCell) return;
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    ShowToast(kNoAdsToast);
    return;
  }
  engine::Ref<WeaponSelect> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (WeaponSelect* panel = self.get()) panel->UnlockCurrent();
      },
      [] { ShowToast(kNoAdsToast); }, nullptr, true);
}

// Passing null makes OnCellUnlock take the cell that is current when the reward arrives.
void WeaponSelect::UnlockCurrent() { OnCellUnlock(nullptr, true); }

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
  if (!cell) cell = currentCell.get();
  if (!cell) return;
  const std::string id = cell->GetId();
  // Written before OnWeaponUse, whose UpdateState reads the lock back from the store. In the other
  // order the cell would still count as locked and its unlock button would stay.
  Store().SetInt(std::string(kUnlockKey) + id, 1);
  if (use) OnWeaponUse(cell);
  DesignEvent("WeaponUnlock:", id);
}

void WeaponSelect::OnUnlockWithCoin() {
  WeaponSelectCell* cell = currentCell.get();
  if (!cell || IsUnlocked(cell->GetId())) return;
  // A balance equal to the price is enough: 100 coins pass for a price of 100, while 99 give the
  // toast.
  if (PlayerDataPrefs::GetCoin() < cell->coin) {
    ShowToast(kNotEnoughCoinToast);
    return;
  }
  PlayerDataPrefs::SpendCoin(cell->coin);
  PlayerInfoController::Refresh();
  OnCellUnlock(cell, true);
}

// Returns the cell's own model, not the copy on the character. Before a cell is current, as when
// the panel has not been opened, the stored id decides; the result is null when no active cell
// matches.
engine::GameObject* WeaponSelect::GetWeapon() const {
  if (WeaponSelectCell* cell = currentCell.get()) return cell->weaponModel.get();
  const std::string inUseId = StoredInUse(FirstWeaponId());
  for (WeaponSelectCell* cell : Cells())
    if (cell->GetId() == inUseId) return cell->weaponModel.get();
  return nullptr;
}

void WeaponSelect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(tParentIcon);
  map.Remap(tWeaponShow);
  map.Remap(gButtonUse);
  map.Remap(gButtonUnlockAds);
  map.Remap(gButtonUnlockCoin);
  map.Remap(tCoinNumber);
  map.Remap(tName);
  map.Remap(scrollRect);
  // The run-time references are remapped as well; otherwise a cloned panel's next click would
  // destroy the weapon copy shown by the panel it was cloned from.
  map.Remap(currentCell);
  map.Remap(shownWeapon);
}
