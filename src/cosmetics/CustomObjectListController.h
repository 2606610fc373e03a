#pragma once
// CustomObjectListController: a selection list of custom objects (the
// customisation view's health bars, `selectId` "healthbar-"). Its first
// Init builds one copy of `characterResourcePrefab` per item of the
// CustomObjectCollection at `collectionResourcePath` (cells already under
// `tParentIcon` go first), then runs the base's Init, all at once. A path
// that names no collection logs kMissingCollectionError + path and builds
// no cell; the base's Init then clicks nothing.
//
// Preview: a locked item with `isShowAvatarWhenLocked` shows only its icon
// in `imgCharacterAvatar` (aspect kept) and loads nothing; otherwise a
// live copy of the item's object, its ShowAnimation removed, which the base
// dresses (HealthBar::Init). The guide line reads kEventOnlyText for an
// item no ad may unlock, locked or not, and "" otherwise. An unlock (coins
// or ad) stores the flag, puts the item in use and sends
// "Game:" + selectId + "CharacterUnlock:" + id, but keeps the shown icon
// until the cell is chosen again.
#include <memory>
#include <string>
#include <string_view>

#include "cosmetics/CollectionListSelect.h"
#include "cosmetics/CustomObjectCollection.h"

class CustomObjectListController : public CollectionListSelect {
  ENGINE_COMPONENT(CustomObjectListController)

 public:
  static constexpr std::string_view kEventOnlyText = "This item is received from event only!";
  static constexpr std::string_view kMissingCollectionError = "Custom object collection not found: ";

  bool isShowAvatarWhenLocked = true;
  std::shared_ptr<CustomObjectCollection> collection;

 protected:
  std::string_view EventOnlyText() const override { return kEventOnlyText; }
  void UnlockCurrentCell() override;
  void Init() override;
  engine::Routine LoadCharacter(engine::Ref<CharacterSelectCell> cell) override;

 private:
  engine::Routine BuildCells();
  void BuildCellsNow();
};
