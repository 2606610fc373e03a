#pragma once
// AchievementListController: the list of the achievement center. Each Show
// loads the collection afresh and rebuilds every row: the achievements to
// show, collected ones first, each group in collection order. The five
// built-in mode-unlock achievements never show, and a hidden one only once
// collected. Rows are children of the container, named after their
// achievement's id; the old ones are found among the container's active
// descendants and go at the end of the frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

class AchievementCollection;
class AchievementItemController;
class IAchievement;

class AchievementListController : public engine::Component {
  ENGINE_COMPONENT(AchievementListController)

 public:
  // One row, carrying an AchievementItemController; kept out of sight in the
  // scene and copied for each row.
  engine::Ref<engine::GameObject> achievementItemTemplate;
  engine::Ref<engine::Transform> achievementContainer;
  // The collection loaded by the last Show.
  std::shared_ptr<AchievementCollection> collection;
  std::string collectionResourcePath;

  // Rebuilds the list at once (a routine that then waits one frame).
  void Show();
  // Adds the row of `achievement` as the container's last child; none
  // without a template or container.
  AchievementItemController* BindToUI(std::shared_ptr<IAchievement> achievement);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine ShowRoutine();
  void Rebuild();
};
