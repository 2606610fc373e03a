/*
 * Builds a still test picture and offers it to the scene registry as a builder function, so the
 * objects are made only when that builder is run. The three squares share one generated white
 * sprite and differ in tint, position and order. The back key and the quit button both end in the
 * same probe method, which logs the reason and asks the application to quit.
 */
#include "engine/runtime/SmokeScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

// Quits on the back key or when its button is pressed.
class SmokeProbe final : public Component {
  ENGINE_COMPONENT(SmokeProbe)
 public:
  void Start() override { Log::Info("EngineSmoke: started"); }
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) Leave("back key");
  }
  void Leave(const char* why) {
    Log::Info(std::string("EngineSmoke: ") + why);
    Application::Quit();
  }
};

std::shared_ptr<Sprite> WhiteSquare() {
  auto texture = std::make_shared<Texture2D>(64, 64);
  // White in full, so that the colour set on each renderer decides what is seen.
  for (auto& b : texture->mutablePixels()) b = 255;
  texture->Apply();
  return Sprite::Create(texture);
}

void AddSquare(const std::shared_ptr<Sprite>& sprite, const char* name, Vec3 position, Color color, int order) {
  auto* go = GameObject::New(name);
  go->transform()->set_localPosition(position);
  go->transform()->set_localScale({1.5f, 1.5f, 1});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->color = color;
  r->sortingOrder = order;
}

// A still picture (nothing moves), so a window and a headless run of it can
// be compared pixel for pixel: three overlapping squares in sorting order, a
// panel, a caption with a colour tag and a button.
void BuildSmokeScene() {
  GameObject::New("Main Camera")->AddComponent<Camera>();
  auto* probe = GameObject::New("SmokeProbe")->AddComponent<SmokeProbe>();
  auto sprite = WhiteSquare();
  // Neighbouring centres lie 0.6 apart on both axes. All three share z = 0, so the orders 0, 1 and
  // 2 are what put Front over Middle over Back.
  AddSquare(sprite, "Back", {-0.6f, 0.6f, 0}, Color{0.9f, 0.2f, 0.2f, 1}, 0);
  AddSquare(sprite, "Middle", {0, 0, 0}, Color{0.2f, 0.8f, 0.3f, 1}, 1);
  AddSquare(sprite, "Front", {0.6f, -0.6f, 0}, Color{1.0f, 0.55f, 0.1f, 1}, 2);

  Canvas* canvas = NewCanvas("Canvas");
  auto* panel = NewUIObject("Panel", canvas->transform(), {480, 120}, {0, 330});
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.45f};
  auto* caption = NewUIObject("Caption", panel->transform(), {460, 100});
  auto* text = caption->AddComponent<Text>("Rhythm <color=#ffcc00>Battle</color>");
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;

  auto* buttonObject = NewUIObject("QuitButton", canvas->transform(), {240, 80}, {0, -330});
  buttonObject->AddComponent<Image>()->color = Color{0.15f, 0.15f, 0.2f, 1};
  auto* button = buttonObject->AddComponent<Button>();
  // The listener holds a Ref instead of the raw pointer, because the button may still be pressed
  // after the probe is destroyed; the test in the lambda then skips the call.
  Ref<SmokeProbe> probeRef(probe);
  button->onClick.AddListener([probeRef] {
    if (probeRef) probeRef->Leave("quit button");
  });
  auto* label = NewUIObject("Label", buttonObject->transform(), {240, 80});
  auto* labelText = label->AddComponent<Text>("Quit");
  labelText->fontSize = 30;
  labelText->alignment = TextAnchor::MiddleCenter;
}

}  // namespace

void RegisterSmokeScene() { SceneRegistry::Register(kSmokeSceneName, BuildSmokeScene); }

}  // namespace engine
