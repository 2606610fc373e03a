/*
 * Registers a builder under the scene's name; the builder sets up a camera, a scaled renderer and
 * a converter wired to the built-in sheet. From then on the converter's own Start drives the
 * preview.
 */
#include "devtools/SpriteSheetPreviewScene.h"

#include "devtools/KovraSpriteConverter.h"
#include "engine/assets/DataResources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"

namespace {

constexpr float kFrameSeconds = 0.1f;

void Build() {
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* root = engine::GameObject::New("SpriteSheetPreview");
  engine::GameObject* frame = engine::GameObject::New("Frame", root->transform());
  // The frames stand on their pivot at the bottom edge: lift them to the middle.
  frame->transform()->set_localPosition({0, -1.5f, 0});
  // At 100 pixels a unit and scale 4, a frame 75 pixels high stands 3 units tall, from -1.5 to 1.5
  // about the root.
  frame->transform()->set_localScale({4, 4, 1});
  auto* renderer = frame->AddComponent<engine::SpriteRenderer>();

  auto* converter = root->AddComponent<KovraSpriteConverter>();
  // The converter's fields have to be filled before its Start, because the preview converts the
  // sheet just once.
  converter->spriteRenderer = engine::Ref<engine::SpriteRenderer>(renderer);
  converter->texture = engine::Resources::Load<engine::Texture2D>(SpriteSheetPreviewScene::kSheetPath);
  converter->textAsset = engine::Resources::Load<engine::TextAsset>(SpriteSheetPreviewScene::kDescriptionPath);
  converter->animTime = kFrameSeconds;
}

}  // namespace

void SpriteSheetPreviewScene::Register() { engine::SceneRegistry::Register(kName, Build); }
