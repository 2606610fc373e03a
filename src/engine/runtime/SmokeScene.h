#pragma once
// The engine's own smoke scene ("EngineSmoke"): a camera, a coloured square
// and a caption, and one object that answers the back key (Escape) by asking
// the loop to quit. The game executable boots it until the game registers
// its own start-up scene.
namespace engine {

inline constexpr const char* kSmokeSceneName = "EngineSmoke";
void RegisterSmokeScene();

}  // namespace engine
