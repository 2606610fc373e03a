#pragma once
// EngineRuntime: sets a new world up with the modules that need each other
// and so cannot wire themselves — the renderer made up front (a scene with
// only a canvas still draws), presses on colliders kept from touches the UI
// took, and the audio device opened when the app has a window.
namespace engine {

class World;

struct RuntimeOptions {
  bool openAudioDevice = false;
};

void SetUpWorld(World& world, const RuntimeOptions& options = {});

}  // namespace engine
