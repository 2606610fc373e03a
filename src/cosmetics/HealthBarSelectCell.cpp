/*
 * Puts a scaled-down live health bar into a list cell. Start runs the base cell's start and then
 * the ShowHealthBar coroutine, which loads the cell's resource, dresses each loaded template as a
 * child of the cell and records it in `copy`.
 */
#include "cosmetics/HealthBarSelectCell.h"

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "hud/HealthBar.h"
#include "online/IRequestResult.h"
#include "ui/ShowAnimation.h"
#include "util/GameExtensions.h"

void HealthBarSelectCell::Start() {
  CharacterSelectCell::Start();
  StartCoroutine(ShowHealthBar());
}

engine::Routine HealthBarSelectCell::ShowHealthBar() {
  engine::Ref<HealthBarSelectCell> self(this);
  engine::Routine load = CharacterResource()->Load(this);
  while (auto item = co_await load.NextYield()) {
    // The cell may be destroyed while the load waits, so this test comes before any use of its
    // members.
    if (!self) co_return;
    if (YieldedAs<LoadYieldMarker>(*item)) co_return;
    if (auto result = YieldedAs<ObjectLoadResult>(*item)) {
      auto* bar = result->LoadedAs<engine::GameObject>();
      if (!bar) continue;
      engine::GameObject* made = engine::Instantiate(*bar, transform());
      GameExtensions::DestroyComponent<ShowAnimation>(made);
      // At 0.35 a 412 x 40 bar takes about 144 x 14 in the cell.
      made->transform()->set_localScale({kCopyScale, kCopyScale, kCopyScale});
      made->transform()->set_localPosition(kCopyPosition);
      made->SetActive(true);
      if (auto* health = made->GetComponent<HealthBar>()) health->Init();
      // The icon is hidden only once a copy is up, so a failed load leaves it visible.
      if (engine::Image* icon = image.get()) icon->gameObject()->SetActive(false);
      copy = engine::Ref<engine::GameObject>(made);
      co_yield engine::Ref<engine::GameObject>(made);
      continue;
    }
    co_yield std::move(*item);
  }
}

void HealthBarSelectCell::RemapReferences(const engine::CloneMap& map) {
  CharacterSelectCell::RemapReferences(map);
  map.Remap(copy);
}
