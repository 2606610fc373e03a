/*
 * Registers a scene under kSmokeSceneName that holds one object: its component logs once at start,
 * then on the frame Escape goes down logs again and asks the application to quit, in that order.
 */
#include "engine/platform/SmokeScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {
namespace {

class SmokeProbe final : public Component {
  ENGINE_COMPONENT(SmokeProbe)
 public:
  void Start() override { Log::Info("EngineSmoke: started"); }
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) {
      Log::Info("EngineSmoke: back key");
      Application::Quit();
    }
  }
};

}  // namespace

void RegisterSmokeScene() {
  SceneRegistry::Register(kSmokeSceneName, [] { GameObject::New("SmokeProbe")->AddComponent<SmokeProbe>(); });
}

}  // namespace engine
