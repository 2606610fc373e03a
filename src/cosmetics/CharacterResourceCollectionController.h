#pragma once
// CharacterResourceCollectionController: a character list of the
// customisation view (heroes "ListIconCharacter", companions "ListIconGF",
// opponents "ListIconOP"). Its cells come from the SelectedCharacterResource
// collection named by the last component of `collectionResourcePath`, one
// copy of `characterResourcePrefab` per skin, built once per list object by
// the first Init. Every CHARACTER_PRICE_STEP-th skin (never the first) that
// may be unlocked by an ad gets a coin price while IS_COIN_SYSTEM_ENABLED is
// on: CHARACTER_BASE_PRICE + CHARACTER_PRICE_INCREMENT * (i - step) / step;
// a step of 0 prices nothing. An unknown collection builds nothing and the
// list stays uninitialised.
//
// Preview: an unlocked skin's own model through its load routine, placed by
// its foot point on the preview's place (`tCharacterShow`'s world position;
// the world origin without one); a locked skin (or one that does not
// load) shows its icon in `imgCharacterAvatar` and loads nothing. Putting a
// skin in use also makes it the role's selected character, by the list
// object's name; a list of another name only stores its in-use key.
#include <memory>
#include <string>

#include "cosmetics/CharacterResourceCollection.h"
#include "cosmetics/CollectionListSelect.h"

class CharacterResourceCollectionController : public CollectionListSelect {
  ENGINE_COMPONENT(CharacterResourceCollectionController)

 public:
  static constexpr std::string_view kEventOnlyText = "This character is received from event only!";

  std::shared_ptr<CharacterResourceCollection> collection;

  // The price rule, for index `i` of a skin that may (or may not) be
  // unlocked by an ad; 0 for none.
  static int PriceAt(int i, bool canUnlockByAds);

 protected:
  std::string_view EventOnlyText() const override { return kEventOnlyText; }
  void UnlockCurrentCell() override;
  void Init() override;
  void OnPreviewCreated(engine::GameObject* preview) override;
  engine::Routine LoadCharacter(engine::Ref<CharacterSelectCell> cell) override;
  void UseCell(CharacterSelectCell* cell) override;

 private:
  engine::Routine BuildCells();
  void BuildCellsNow();
};
