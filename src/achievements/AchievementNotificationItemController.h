#pragma once
// AchievementNotificationItemController: one notification of a newly
// completed achievement: its title, text, icon and, for an achievement that
// uses an avatar filter, the avatar as a second icon. Every item shrinks
// away by itself: six seconds after it is shown it scales to nothing within
// half a second, and then stays in its container at scale 0 until the panel
// replaces it. It takes no touches.
//
// The shrink is made before the panel attaches the item and resets its
// scale to 1; its delay has not run by then, so it always starts from 1.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IAchievement;

class AchievementNotificationItemController : public engine::Component {
  ENGINE_COMPONENT(AchievementNotificationItemController)

 public:
  static constexpr float kShrinkDelaySeconds = 6;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> secondaryIcon;
  engine::Ref<engine::Text> txtContent;
  // The achievement shown, kept by Show.
  std::shared_ptr<IAchievement> achievement;

  // Fills the item from the achievement (each text read fresh) and begins
  // its delayed shrink. The second icon is read only when the achievement
  // uses an avatar filter: asked otherwise, it fails.
  void Show(std::shared_ptr<IAchievement> shown);

  void RemapReferences(const engine::CloneMap& map) override;
};
