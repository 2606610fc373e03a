#pragma once
// StageEffectActions: registers the named actions through which stage
// content drives its motion effects, counters, clip players and colour
// pickers ("MoveToLane.MoveToLaneX", "GameCounter.Count" ...).
namespace StageEffectActions {

void Register();

}  // namespace StageEffectActions
