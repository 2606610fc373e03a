#pragma once
// AchievementNotificationController: the panel of the result scene that pops
// up the achievements an activity has just completed, one item per
// achievement in the order given. There is no queue: a non-empty Show
// replaces every item in the container at once (also those whose shrink has
// not begun), and an empty one changes nothing. The panel stays visible
// after its items have shrunk, until Hide; its own object draws nothing and
// takes no touches, so the screen under it stays usable.
//
// The old items are found among the container's active descendants and go
// at the end of the frame; the new ones stand after them until then.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IAchievement;

class AchievementNotificationController : public engine::Component {
  ENGINE_COMPONENT(AchievementNotificationController)

 public:
  // The parent of the items.
  engine::Ref<engine::Transform> collectedAchievementContainer;
  // One item, carrying an AchievementNotificationItemController; kept out of
  // sight in the scene and copied for each notification.
  engine::Ref<engine::GameObject> collectedAchievementTemplate;

  void Show(const std::vector<std::shared_ptr<IAchievement>>& achievements);
  // Adds one item for the achievement as the container's last child.
  void BindToUI(std::shared_ptr<IAchievement> achievement);
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;
};
