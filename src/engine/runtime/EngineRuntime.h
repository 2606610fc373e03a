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

// For runs on the virtual clock: blocks until the background work handed out
// so far (asset jobs, audio decodes) has finished, so that a load takes the
// same frames on a busy machine as on an idle one. Called before each frame.
void WaitForBackgroundWork(World& world);

}  // namespace engine
