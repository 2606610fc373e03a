#include "engine/runtime/SmokeScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

class SmokeProbe final : public Component {
  ENGINE_COMPONENT(SmokeProbe)
 public:
  void Start() override { Log::Info("EngineSmoke: started"); }
  void Update() override {
    transform()->set_localEulerAngles({0, 0, Time::time() * 45});
    if (Input::GetKeyDown(KeyCode::Escape)) {
      Log::Info("EngineSmoke: back key");
      Application::Quit();
    }
  }
};

std::shared_ptr<Sprite> WhiteSquare() {
  auto texture = std::make_shared<Texture2D>(64, 64);
  for (auto& b : texture->mutablePixels()) b = 255;
  texture->Apply();
  return Sprite::Create(texture);
}

void BuildSmokeScene() {
  GameObject::New("Main Camera")->AddComponent<Camera>();
  auto* square = GameObject::New("SmokeProbe");
  square->AddComponent<SmokeProbe>();
  auto* renderer = square->AddComponent<SpriteRenderer>();
  renderer->sprite = WhiteSquare();
  renderer->color = Color{1.0f, 0.55f, 0.1f, 1};
  square->transform()->set_localScale({2, 2, 1});

  Canvas* canvas = NewCanvas("Canvas");
  auto* caption = NewUIObject("Caption", canvas->transform(), {500, 80}, {0, 300});
  auto* text = caption->AddComponent<Text>("Rhythm Battle - engine smoke scene");
  text->fontSize = 28;
  text->alignment = TextAnchor::MiddleCenter;
}

}  // namespace

void RegisterSmokeScene() { SceneRegistry::Register(kSmokeSceneName, BuildSmokeScene); }

}  // namespace engine
