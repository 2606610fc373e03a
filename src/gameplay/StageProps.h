#pragma once
// StageProps: the moving scenery pieces that stages put together, each
// under a stage object of its own name, each driven by the stage's own
// components and named actions (StageEffectActions) once the stage is shown:
//
// For "maps/switch-a":
//  - AddParallaxLayers: "FarLayer" and "NearLayer", wide quads behind the
//    cast that drift at 0.2 and 0.5 of the background's movement;
//  - AddFollowingProp: "HeroBuddy", a small quad above the hero that
//    follows it smoothly (CameraFollow);
//  - AddRandomParticles: "Particles" with three particle sets
//    "Particles/Set0".."Set2", hidden, of which RadomParticles switches one on;
//  - AddLaneMarker: "LaneMarker", a marker whose LogicTrigger slides it to
//    lane 3 on its first frame (MoveToLane.MoveToLaneX).
// For "maps/switch-b":
//  - AddSpinningProp: "Spinner", which on its first frame hands its
//    SceneObjectAnimation the trigger "Spinner/TurnDone" and spins
//    "0,0,360:0.5:6"; each completed turn counts 1 on "SpinCounter", which
//    shows "Spins: " + count on a world-space label. Counts 3 to 5 play a
//    random clip on "Dancer" (AnimationController), 5 to 8 give the material
//    that "Lamps/Lamp0".."Lamp2" share a random colour (ChangeMaterialColor).
//
// Every piece is built whole when the function returns, so it is safe to
// call from a stage template's builder (hooks held back) or on a live stage.
namespace engine {
class Transform;
}

namespace StageProps {

inline constexpr float kFarLayerRate = 0.2f;
inline constexpr float kNearLayerRate = 0.5f;
inline constexpr int kParticleSets = 3;
inline constexpr int kMarkerLane = 3;
inline constexpr const char* kSpinText = "0,0,360:0.5:6";
inline constexpr const char* kCounterPrefix = "Spins: ";
inline constexpr float kDancerRange[2] = {3, 5};
inline constexpr float kLampRange[2] = {5, 8};
inline constexpr int kLamps = 3;

void AddParallaxLayers(engine::Transform* stage);
void AddFollowingProp(engine::Transform* stage, engine::Transform* hero);
void AddRandomParticles(engine::Transform* stage);
void AddLaneMarker(engine::Transform* stage);
void AddSpinningProp(engine::Transform* stage);

}  // namespace StageProps
