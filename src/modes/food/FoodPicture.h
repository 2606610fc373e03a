#pragma once
// FoodPicture: the pictures of the food scene, drawn in code: a food (a
// round bun in its colour with a lighter top and a darker rim), a plate and
// the dome lid that covers it. Each is one world unit wide at scale 1.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace FoodPicture {

std::shared_ptr<engine::Sprite> Food(engine::Color colour);
std::shared_ptr<engine::Sprite> Plate();
std::shared_ptr<engine::Sprite> Lid();

}  // namespace FoodPicture
