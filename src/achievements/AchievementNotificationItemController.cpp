#include "achievements/AchievementNotificationItemController.h"

#include <utility>

#include "achievements/IAchievement.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void AchievementNotificationItemController::Show(std::shared_ptr<IAchievement> shown) {
  achievement = std::move(shown);
  if (!achievement) return;
  if (engine::Text* label = txtTitle.get()) label->text = achievement->Title();
  if (engine::Text* label = txtContent.get()) label->text = achievement->Content();
  if (engine::Image* image = icon.get()) image->sprite = achievement->Icon();
  // The corner shows the face of the character the achievement names; an
  // achievement naming none (or one without a face) shows nothing there,
  // not an empty square.
  if (engine::Image* image = secondaryIcon.get()) {
    image->sprite = achievement->UseAvatarAchievementFilter() ? achievement->SecondaryIcon() : nullptr;
    image->gameObject()->SetActive(image->sprite != nullptr);
  }
  engine::DoScale(transform(), engine::Vec3{0, 0, 0}, kShrinkSeconds).SetDelay(kShrinkDelaySeconds);
}

void AchievementNotificationItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtTitle);
  map.Remap(icon);
  map.Remap(secondaryIcon);
  map.Remap(txtContent);
}
