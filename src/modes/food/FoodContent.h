#pragma once
// FoodContent: what the food mode brings to the built-in content: the
// tutorial stage ("maps/tutorial") serves a food of its own, the yellow
// "foods/yellow", instead of one of the default foods.
//
// Register() (after BuiltInStageContent::Register, in each world):
// the stage's registered builder is kept and wrapped, so every copy of the
// stage carries the food; nothing happens when the stage is not registered.
namespace FoodContent {

constexpr const char* kTutorialStage = "maps/tutorial";
constexpr const char* kTutorialFood = "foods/yellow";

void Register();

}  // namespace FoodContent
