/*
 * Fills a selection list from a collection asset and produces the preview for the chosen cell.
 * Init starts BuildCells, which replaces the placed cells with one per item before handing over to
 * CharacterSelect::Init. LoadCharacter then either shows the cell's icon or runs its resource's
 * load, turning each loaded template into a live copy under `tCharacterShow` and yielding that
 * copy to its caller.
 */
#include "cosmetics/CustomObjectListController.h"

#include <any>

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/IRequestResult.h"
#include "ui/ShowAnimation.h"
#include "util/GameExtensions.h"
#include "util/SceneObjectUtil.h"

void CustomObjectListController::Init() { StartCoroutine(BuildCells()); }

engine::Routine CustomObjectListController::BuildCells() {
  // The cells must exist before the base Init runs. The only yield comes after both calls, so no
  // frame falls between them.
  BuildCellsNow();
  CharacterSelect::Init();
  co_yield std::any{};
}

void CustomObjectListController::BuildCellsNow() {
  collection = engine::Resources::Load<CustomObjectCollection>(collectionResourcePath);
  if (!collection) engine::Log::Error(std::string(kMissingCollectionError) + collectionResourcePath);
  // Old cells are cleared before the check for a missing collection or prefab, so a failed load
  // leaves an empty list, not stale cells.
  engine::Transform* parent = tParentIcon.get();
  // Cells placed in the scene go; the list is being enabled, so its cells
  // count by their own active flag.
  if (parent)
    for (CharacterSelectCell* old : parent->gameObject()->GetComponentsInChildren<CharacterSelectCell>(true))
      if (old->gameObject()->activeSelf()) engine::Destroy(old->gameObject());
  CharacterSelectCell* prefab = characterResourcePrefab.get();
  if (!collection || !prefab || !parent) return;
  for (const auto& item : collection->collection) {
    engine::GameObject* made = engine::Instantiate(*prefab->gameObject(), nullptr);
    made->set_name(item->id);  // scripts and tests reach a cell by its item
    auto* cell = made->GetComponent<CharacterSelectCell>();
    cell->canUnlockByAds = item->canUnlockByAds;
    // The item is set before the copy is parented and activated, because a cell's start code may
    // need its resource, as HealthBarSelectCell::Start does.
    cell->Show(item);
    GameExtensions::SetParentAndResetScale(made->transform(), parent);
    made->SetActive(true);
  }
}

engine::Routine CustomObjectListController::LoadCharacter(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  const bool iconOnly = isShowAvatarWhenLocked && !IsUnlocked(cell->characterModel);
  SetShown(tCharacterShow, !iconOnly);
  ShowAvatarImage(iconOnly);
  if (iconOnly) {
    ShowAvatar(*cell);
    co_return;
  }
  // The list or the cell can be destroyed while the load waits, so both references are tested
  // after each resume, before any member is used.
  engine::Ref<CustomObjectListController> self(this);
  engine::Routine load = cell->CharacterResource()->Load(this);
  while (auto item = co_await load.NextYield()) {
    if (!self || !cell) co_return;
    // The marker ends the routine and is not passed on; other unrecognised items are forwarded to
    // the caller.
    if (YieldedAs<LoadYieldMarker>(*item)) co_return;
    if (auto result = YieldedAs<ObjectLoadResult>(*item)) {
      auto* loaded = result->LoadedAs<engine::GameObject>();
      engine::Transform* holder = self->tCharacterShow.get();
      if (!loaded || !holder) continue;
      engine::GameObject* made = engine::Instantiate(*loaded, holder);
      const engine::Vec3 at = self->isResetPosition ? engine::Vec3{0, 0, 0} : loaded->transform()->localPosition();
      made->transform()->set_localPosition(at);
      made->transform()->set_localEulerAngles({0, 0, 0});
      // Removed before activation, so the preview appears at its place without an entrance.
      GameExtensions::DestroyComponent<ShowAnimation>(made);
      made->SetActive(true);
      co_yield engine::Ref<engine::GameObject>(made);
      continue;
    }
    co_yield std::move(*item);
  }
}

void CustomObjectListController::UnlockCurrentCell() { UnlockAndUseCurrentCell(); }
