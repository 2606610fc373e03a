/*
 * Copies the item template for each completed achievement, fills the copy and hangs it in the
 * container, then makes the panel visible. Show must clear the container before it calls BindToUI,
 * or the new items would be removed with the old ones.
 */
#include "achievements/AchievementNotificationController.h"

#include <utility>

#include "achievements/AchievementNotificationItemController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "util/GameExtensions.h"

void AchievementNotificationController::Show(const std::vector<std::shared_ptr<IAchievement>>& achievements) {
  if (achievements.empty()) return;
  if (engine::Transform* container = collectedAchievementContainer.get())
    GameExtensions::DestroyChildren<AchievementNotificationItemController>(container->gameObject());
  // Each item fails on its own: one that cannot be built is logged and left out, and the panel is
  // activated all the same.
  for (const auto& achievement : achievements) BindToUI(achievement);
  gameObject()->SetActive(true);
}

void AchievementNotificationController::BindToUI(std::shared_ptr<IAchievement> achievement) {
  engine::GameObject* original = collectedAchievementTemplate.get();
  engine::Transform* container = collectedAchievementContainer.get();
  if (!original || !container) {
    engine::Log::Error("AchievementNotificationController: no item template or container; nothing shown");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*original);
  auto* item = copy->GetComponent<AchievementNotificationItemController>();
  if (!item) {
    engine::Log::Error("AchievementNotificationController: the item template has no AchievementNotificationItemController");
    // Removes the unusable copy, which has no parent in the container yet.
    engine::Destroy(copy);
    return;
  }
  // Besides filling the item, this sets up its delayed shrink.
  item->Show(std::move(achievement));
  GameExtensions::SetParentAndResetScale(copy->transform(), container);
}

// Only deactivates the panel; its items stay in the container until the next non-empty Show clears
// them.
void AchievementNotificationController::Hide() { gameObject()->SetActive(false); }

void AchievementNotificationController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(collectedAchievementContainer);
  map.Remap(collectedAchievementTemplate);
}
