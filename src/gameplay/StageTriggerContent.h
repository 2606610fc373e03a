#pragma once
// StageTriggerContent: the trigger actions of the built-in "song1" easy
// stage, built from trigger components alone, so the stage scripts itself:
//  - six props "Props/Prop0".."Prop5" (reused when the stage already has
//    them), quads whose animator knows the triggers "Pulse", "Bounce" and
//    "flashBeat";
//  - "Triggers/PulseAt5": at 5 s, "Pulse" on two of the first four props,
//    chosen at random;
//  - "Triggers/SampleAt10": at 10 s, the bus's sample event;
//  - "Triggers/TextGameAt1": at 1 s, during the opponent's first phrase,
//    the stage tool opens the letter game with at most 8 s, so that its
//    countdown ends at least a second before the 12-second song does;
//  - "Triggers/BounceTick" and "Triggers/FlashBeatTick" in the stage's beat
//    list: "Bounce" and "flashBeat" on every prop on every beat (the second
//    held back while flashing lights are off);
//  - "Triggers/ShakeOnKeyA": the key A shakes the stage through the stage's
//    "StageTool" object (the one holding its AnimationTool).
class MapData;

namespace StageTriggerContent {

inline constexpr int kPropCount = 6;
inline constexpr int kPulsedProps = 4;
inline constexpr int kPulsesAt5 = 2;

void Add(MapData& stage);

}  // namespace StageTriggerContent
