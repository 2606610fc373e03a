/*
 * Fills a character list with cells, previews the chosen skin and records the one put in use. Init
 * starts a coroutine that builds the cells and then runs the base Init, which therefore finds them
 * in place. LoadCharacter drives the skin's own load routine, turns a loaded character into a live
 * copy and yields that copy to its caller. UseCell passes the skin on to
 * SelectedCharacterResource, the same object the collection came from.
 */
#include "cosmetics/CharacterResourceCollectionController.h"

#include "app/GameConstants.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Character.h"
#include "online/IRequestResult.h"
#include "util/DebugLog.h"
#include "util/SceneObjectUtil.h"

namespace {

std::string LastComponent(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

int CharacterResourceCollectionController::PriceAt(int i, bool canUnlockByAds) {
  const int step = GameConstants::NCBCMUBC;
  // A step of 0 or less is ruled out before i % step, so the remainder never divides by zero.
  if (GameConstants::IS_COIN_SYSTEM_ENABLED <= 0 || !canUnlockByAds || i == 0 || step <= 0 || i % step != 0) return 0;
  // With made-up values of step 3, base 100 and increment 50, index 3 costs 100 + 50 * 0 / 3 = 100
  // and index 6 costs 100 + 50 * 3 / 3 = 150, while index 4 has already returned 0. Since i is a
  // multiple of step here, the division leaves no remainder.
  return GameConstants::NCUCHARD + (GameConstants::NCIFECNU * (i - step)) / step;
}

void CharacterResourceCollectionController::Init() { StartCoroutine(BuildCells()); }

// The cells are built in one go before the only yield. The empty yield is what makes this function
// a coroutine that StartCoroutine can take.
engine::Routine CharacterResourceCollectionController::BuildCells() {
  BuildCellsNow();
  co_yield std::any{};
}

void CharacterResourceCollectionController::BuildCellsNow() {
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  collection = selected ? selected->GetCollection(LastComponent(collectionResourcePath)) : nullptr;
  // Leaving here comes before the old cells are removed, so they stay as they are.
  if (!collection) return;
  if (engine::Transform* parent = tParentIcon.get())
    for (CharacterSelectCell* old : parent->gameObject()->GetComponentsInChildren<CharacterSelectCell>(false))
      engine::Destroy(old->gameObject());
  CharacterSelectCell* prefab = characterResourcePrefab.get();
  engine::Transform* parent = tParentIcon.get();
  if (prefab && parent) {
    int i = 0;
    for (const auto& resource : collection->Resources()) {
      // The index counts empty entries too, so a hole in the collection does not shift the prices
      // of the skins after it.
      const int index = i++;
      if (!resource) continue;
      engine::GameObject* made = engine::Instantiate(*prefab->gameObject(), parent);
      made->set_name(resource->id);  // scripts and tests reach a cell by its skin
      made->SetActive(true);
      auto* cell = made->GetComponent<CharacterSelectCell>();
      cell->canUnlockByAds = resource->canUnlockByAds;
      // Without a price the cell keeps the coin value it was copied with from the prefab.
      if (const int price = PriceAt(index, resource->canUnlockByAds); price > 0) cell->coin = price;
      cell->Show(resource);
      made->transform()->set_localScale({1, 1, 1});
    }
  }
  // Reached even when the prefab or the parent is unset and no cell was made.
  CharacterSelect::Init();
}

// A null result means there is no cell to use, and nothing more happens. Otherwise the unlocked
// cell goes through the same handler as a click.
void CharacterResourceCollectionController::UnlockCurrentCell() {
  if (CharacterSelectCell* cell = UnlockAndUseCurrentCell()) OnCellClick(cell);
}

void CharacterResourceCollectionController::OnPreviewCreated(engine::GameObject* preview) {
  if (!preview) return;
  // The foot lands on the preview's place, which the screen sets where the
  // figure stands whole (at the world origin when the place is there).
  const engine::Transform* place = tCharacterShow.get();
  // A preview without a Character component or a foot point stays where it was put.
  if (auto* character = preview->GetComponent<Character>(); character && character->footTranform)
    character->SetPosition(place ? place->position() : engine::Vec3{0, 0, 0});
}

// Yields the live copy of the skin's model, along with load steps it does not handle itself. A
// locked skin ends the routine before the load starts, with the holder hidden and the icon shown.
engine::Routine CharacterResourceCollectionController::LoadCharacter(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  const bool locked = !IsUnlocked(cell->characterModel);
  SetShown(tCharacterShow, !locked);
  ShowAvatarImage(locked);
  if (locked) {
    ShowAvatar(*cell);
    co_return;
  }
  // The list or the cell may be destroyed while the load is suspended. Both references can be
  // tested after a resume, which a raw this cannot.
  engine::Ref<CharacterResourceCollectionController> self(this);
  // This local pointer keeps the skin alive while its load routine runs, even if the cell goes
  // away.
  std::shared_ptr<CharacterResource> resource = cell->CharacterResource();
  engine::Routine load = resource->Load(this);
  while (auto item = co_await load.NextYield()) {
    if (!self || !cell) co_return;
    if (item->has_value()) DebugLog::Log(std::string("Loader: ") + item->type().name());
    // A marker step ends the preview with the icon; what is left of the load is not run.
    if (YieldedAs<LoadYieldMarker>(*item)) {
      self->ShowAvatar(*cell);
      co_return;
    }
    if (auto result = YieldedAs<ObjectLoadResult>(*item)) {
      auto* character = result->LoadedAs<Character>();
      engine::Transform* holder = self->tCharacterShow.get();
      // A result that is not a character, or has no holder to go under, is dropped and not passed
      // to the caller.
      if (!character || !holder) continue;
      DebugLog::Log(std::string("LOAD CHARACTER SUCCESS: ") + std::string(Character::kTypeName));
      engine::GameObject* instance = engine::Instantiate(*character->gameObject(), holder);
      instance->SetActive(true);
      // isResetPosition starts the copy at the origin; otherwise it takes the position stored in
      // the loaded character.
      const engine::Vec3 at = self->isResetPosition ? engine::Vec3{0, 0, 0} : character->transform()->localPosition();
      instance->transform()->set_position(at);
      instance->transform()->set_eulerAngles({0, 0, 0});
      co_yield engine::Ref<engine::GameObject>(instance);
      continue;
    }
    co_yield std::move(*item);
  }
}

// The base class handles the cell first, a null one included. The role is then the first of the
// three list tests that holds, so one call sets at most one role.
void CharacterResourceCollectionController::UseCell(CharacterSelectCell* cell) {
  CharacterSelect::UseCell(cell);
  if (!cell) return;
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  if (!selected) return;
  if (IsHeroList()) selected->SetHero(PrefixedCharacterResource::ForHero(cell->CharacterResource()));
  else if (IsCompanionList()) selected->SetCompanion(PrefixedCharacterResource::ForCompanion(cell->CharacterResource()));
  else if (IsOpponentList()) selected->SetOpponent(PrefixedCharacterResource::ForOpponent(cell->CharacterResource()));
}
