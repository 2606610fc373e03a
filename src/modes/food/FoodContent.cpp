/*
 * Wraps the tutorial stage's builder so that each stage it builds also gets its own food.
 */
#include "modes/food/FoodContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "gameplay/MapData.h"
#include "modes/food/Food.h"

namespace FoodContent {

void Register() {
  std::shared_ptr<engine::Template> stage = engine::Template::Find(kTutorialStage);
  if (!stage) return;
  // The wrapper holds the earlier template itself; looking it up by name at build time could find
  // this wrapper and recurse.
  engine::Template::Register(kTutorialStage, [stage](engine::Transform* parent) {
    engine::GameObject* built = stage->Build(parent);
    if (MapData* map = built ? built->GetComponent<MapData>() : nullptr)
      map->food = engine::Resources::Load<Food>(kTutorialFood);
    return built;
  });
}

}  // namespace FoodContent
