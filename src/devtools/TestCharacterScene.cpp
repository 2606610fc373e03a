/*
 * Registers a scene that builds a camera, a hero, a controller object and a label naming the keys.
 * Register hands Build to the scene registry; Build creates the objects and keeps no pointer to
 * them.
 */
#include "devtools/TestCharacterScene.h"

#include "devtools/TestCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "gameplay/StageContent.h"
#include "ui/ScreenCanvas.h"

namespace {

constexpr float kCameraSize = 3;
constexpr engine::Color kBackground{0.08f, 0.07f, 0.12f, 1};

void Build() {
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = kBackground;
  camera->orthographicSize = kCameraSize;
  Character* hero = StageContent::BuildHero(nullptr);
  hero->transform()->set_localPosition({0, -1, 0});
  engine::GameObject::New(TestCharacterScene::kName)->AddComponent<TestCharacterController>();
  engine::Canvas* canvas = ScreenCanvas::New();
  // The label is parented to the canvas's transform, so the canvas has to be made first.
  engine::NewLabel("Keys", canvas->transform(), {500, 40}, {0, 420}, TestCharacterScene::kKeysText, 24);
}

}  // namespace

void TestCharacterScene::Register() { engine::SceneRegistry::Register(kName, Build); }
