#pragma once
// GameProcessObject: the object the game makes at start and keeps for the
// whole process, carrying the managers that outlive every scene and that no
// scene carries: the backend's ApplicationClient, the REST backend GSRestAPI, the reachability check
// NetworkConnectionStatus and the catalogue download.
// The start-up scene "Startup" makes the remote configuration and the play
// state itself; a run that boots another scene (a developer scene, a test)
// has Create make them too (the remote configuration, the play state with
// the built-in main and event catalogues set on it, as a scene editor would,
// and the sound switch SoundManager), so they exist once either way. The executable makes the object
// after its world is set up, before the boot scene is built.
#include <functional>

namespace engine {
class GameObject;
}

class GameProcessObject {
 public:
  GameProcessObject() = delete;

  static constexpr const char* kName = "GameManager";

  // Registers the built-in content for this world (registerContent, then
  // the catalogue's asset kinds) and builds the object (its hooks run at
  // once). Call once per world. `withSceneManagers` adds the remote
  // configuration, the play state and the sound switch, for boots that skip
  // "Startup".
  static engine::GameObject* Create(bool withSceneManagers = true);

  // The game's built-in stages, looks and modes' content, set by the
  // program's registrations (RegisterGameScenes); without it no built-in
  // template is registered. Reset with every world.
  static inline std::function<void()> registerContent;
};
