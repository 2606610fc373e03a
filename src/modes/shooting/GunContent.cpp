#include "modes/shooting/GunContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "media/AudioPrefKeys.h"
#include "modes/shooting/GunController.h"

namespace GunContent {
namespace {

struct GunLook {
  const char* id;
  engine::Color body, barrel, grip;
  engine::Vec2 bodySize, barrelSize;
  engine::Color muzzle;
};

constexpr GunLook kGuns[] = {
    {"gun-1", {0.35f, 0.38f, 0.45f, 1}, {0.2f, 0.22f, 0.26f, 1}, {0.45f, 0.3f, 0.18f, 1}, {120, 50}, {90, 20},
     {1, 0.85f, 0.4f, 1}},
    {"gun-2", {0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.25f, 0.1f, 0.1f, 1}, {150, 60}, {60, 30},
     {1, 0.55f, 0.25f, 1}},
    {"gun-3", {0.3f, 0.75f, 0.9f, 1}, {0.9f, 0.95f, 1, 1}, {0.15f, 0.25f, 0.45f, 1}, {100, 44}, {130, 16},
     {0.6f, 0.9f, 1, 1}},
};

constexpr engine::Vec2 kModelSize{260, 160};
// The model is drawn in canvas pixels; in the game's world a pixel is this
// many world units, so the model stands about 2.1 units wide.
constexpr float kWorldUnitsPerPixel = 0.008f;
// The gun stands at the foot of the stage, below the hit line and the
// lanes' middle; the sight starts on the shooting line, at the centre.
constexpr engine::Vec3 kStartPosition{0, -4.4f, 0};
constexpr engine::Vec3 kStartRotation{-13, -20, 0};
constexpr float kSightY = -2.2f;
constexpr int kSightPixels = 64;
constexpr float kSightPixelsPerUnit = 64;
constexpr engine::Color kSightColor{1, 0.25f, 0.2f, 0.95f};
// Above the notes (10) and the shooting line.
constexpr int kSightSortingOrder = 40;
constexpr std::string_view kShotSound = "gunShot";

void Part(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at, engine::Color colour) {
  engine::NewUIObject(name, parent, size, at)->AddComponent<engine::Image>()->color = colour;
}

// A ring with a cross through its middle and a gap at the centre.
std::shared_ptr<engine::Sprite> CrosshairSprite() {
  auto texture = std::make_shared<engine::Texture2D>(kSightPixels, kSightPixels);
  const float half = kSightPixels / 2.0f;
  for (int y = 0; y < kSightPixels; ++y)
    for (int x = 0; x < kSightPixels; ++x) {
      const float dx = x + 0.5f - half, dy = y + 0.5f - half;
      const float radius = std::sqrt(dx * dx + dy * dy);
      const bool ring = radius >= half - 6 && radius <= half - 1;
      const bool cross = (std::fabs(dx) <= 1.5f || std::fabs(dy) <= 1.5f) && radius >= 7 && radius <= half - 1;
      if (ring || cross) texture->SetPixel(x, y, kSightColor);
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kSightPixelsPerUnit);
}

// A short flash of sparks from the barrel's tip along the barrel, in the
// model's pixels; it plays only when the gun fires.
engine::ParticleSystem* Muzzle(engine::Transform* aim, const GunLook& look) {
  const float tipX = look.bodySize.x / 2 + look.barrelSize.x;
  engine::GameObject* object = engine::NewUIObject("Muzzle", aim, {1, 1}, {tipX, 30});
  // The cone points along the object's +y; the barrel along the model's +x.
  object->transform()->set_localEulerAngles({0, 0, -90});
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->looping = false;
  effect->duration = 0.1f;
  effect->emissionEnabled = true;
  effect->rateOverTime = 0;
  effect->bursts = {{0, 12, 1, 0.01f}};
  effect->startLifetime = {0.08f, 0.16f};
  effect->startSpeed = {300, 600};
  effect->startSize = {14, 26};
  effect->startColor = look.muzzle;
  effect->shapeAngle = 18;
  effect->colorOverLifetime = true;
  effect->sizeOverLifetime = true;
  effect->endSize = 0.3f;
  return effect;
}

engine::GameObject* Build(const GunLook& look, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::New(look.id, parent);
  auto* gun = root->AddComponent<GunController>();
  gun->gunID = look.id;
  gun->gunStartPosition = kStartPosition;
  gun->gunStartRotation = kStartRotation;

  engine::GameObject* sight = engine::GameObject::New("Sight", root->transform());
  sight->transform()->set_localPosition({0, kSightY, 0});
  auto* crosshair = sight->AddComponent<engine::SpriteRenderer>();
  crosshair->sprite = CrosshairSprite();
  crosshair->sortingOrder = kSightSortingOrder;
  gun->gunSightTrans = engine::Ref<engine::Transform>(sight->transform());

  // The model draws in its own world canvas in the game; the gun panel copies
  // it under its screen canvas, where this canvas joins the panel's drawing.
  engine::GameObject* model = engine::NewUIObject("Model", root->transform(), kModelSize);
  model->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  model->transform()->set_localScale({kWorldUnitsPerPixel, kWorldUnitsPerPixel, 1});
  engine::GameObject* aim = engine::NewUIObject("Aim", model->transform(), kModelSize);
  Part("Body", aim->transform(), look.bodySize, {0, 20}, look.body);
  Part("Barrel", aim->transform(), look.barrelSize, {look.bodySize.x / 2 + look.barrelSize.x / 2, 30}, look.barrel);
  Part("Grip", aim->transform(), {34, 70}, {-look.bodySize.x / 4, -30}, look.grip);
  gun->gunTrans = engine::Ref<engine::Transform>(model->transform());
  gun->aimTrans = engine::Ref<engine::Transform>(aim->transform());
  gun->gunShotEff = engine::Ref<engine::ParticleSystem>(Muzzle(aim->transform(), look));

  auto* sound = root->AddComponent<engine::AudioSource>();
  sound->set_playOnAwake(false);
  sound->set_clip(engine::Resources::Load<engine::AudioClip>(std::string(AudioPrefKeys::SFX_PATH) + std::string(kShotSound)));
  gun->audioSource = engine::Ref<engine::AudioSource>(sound);
  return root;
}

}  // namespace

void Register() {
  for (const GunLook& look : kGuns)
    engine::Template::Register(std::string("guns/") + look.id, [&look](engine::Transform* parent) { return Build(look, parent); });
}

}  // namespace GunContent
