/*
 * Builds the achievement list by copying a row template into a container. Show starts a routine
 * whose first step is Rebuild, which clears the old rows, then walks the collection and calls
 * BindToUI for each achievement to be shown. BindToUI appends the row at the end, and Rebuild then
 * moves it forward if its achievement is collected.
 */
#include "achievements/AchievementListController.h"

#include <utility>
#include <vector>

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementItemController.h"
#include "achievements/BaseAchievement.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "util/GameExtensions.h"

void AchievementListController::Show() { StartCoroutine(ShowRoutine()); }

engine::Routine AchievementListController::ShowRoutine() {
  Rebuild();
  co_await engine::NextFrame{};
}

void AchievementListController::Rebuild() {
  collection = engine::Resources::Load<AchievementCollection>(collectionResourcePath);
  if (engine::Transform* container = achievementContainer.get())
    GameExtensions::DestroyChildren<AchievementItemController>(container->gameObject());
  // Checked after the old rows are cleared, so a failed load leaves an empty list rather than
  // outdated rows.
  if (!collection) {
    engine::Log::Error("AchievementListController: no achievement collection at \"" + collectionResourcePath + "\"");
    return;
  }
  // The index for the next collected row. For A, B, C, D with B and D collected, B moves to 0 and
  // D to 1, which gives B, D, A, C.
  int collected = 0;
  for (const std::shared_ptr<BaseAchievement>& achievement : collection->AllAchievements()) {
    if (!achievement || !achievement->Show()) continue;
    AchievementItemController* row = BindToUI(achievement);
    if (row && achievement->Collected()) row->transform()->SetSiblingIndex(collected++);
  }
}

AchievementItemController* AchievementListController::BindToUI(std::shared_ptr<IAchievement> achievement) {
  engine::GameObject* original = achievementItemTemplate.get();
  engine::Transform* container = achievementContainer.get();
  if (!original || !container || !achievement) {
    engine::Log::Error("AchievementListController: no row template or container; the row is left out");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*original);
  auto* row = copy->GetComponent<AchievementItemController>();
  if (!row) {
    engine::Log::Error("AchievementListController: the row template has no AchievementItemController");
    engine::Destroy(copy);
    return nullptr;
  }
  // The id has to be read before the next line moves the pointer away.
  copy->set_name(achievement->Id());
  row->Show(std::move(achievement));
  GameExtensions::SetParentAndResetScale(copy->transform(), container);
  return row;
}

void AchievementListController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(achievementItemTemplate);
  map.Remap(achievementContainer);
}
