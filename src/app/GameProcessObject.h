#pragma once
// GameProcessObject: the object the game makes at start and keeps for the
// whole process, carrying the managers that outlive every scene: the remote
// configuration, the play state (with the built-in main and event
// catalogues set on it, as a scene editor would), the backend's
// ApplicationClient and the catalogue download. The start-up scene takes
// this over once it exists; until then the executable makes it after its
// world is set up.
namespace engine {
class GameObject;
}

class GameProcessObject {
 public:
  GameProcessObject() = delete;

  static constexpr const char* kName = "GameManager";

  // Registers the catalogue's content for this world and builds the object
  // (its hooks run at once). Call once per world.
  static engine::GameObject* Create();
};
