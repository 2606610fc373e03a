#include "modes/shooting/GunContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "modes/shooting/GunController.h"

namespace GunContent {
namespace {

struct GunLook {
  const char* id;
  engine::Color body, barrel, grip;
  engine::Vec2 bodySize, barrelSize;
};

constexpr GunLook kGuns[] = {
    {"gun-1", {0.35f, 0.38f, 0.45f, 1}, {0.2f, 0.22f, 0.26f, 1}, {0.45f, 0.3f, 0.18f, 1}, {120, 50}, {90, 20}},
    {"gun-2", {0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.25f, 0.1f, 0.1f, 1}, {150, 60}, {60, 30}},
    {"gun-3", {0.3f, 0.75f, 0.9f, 1}, {0.9f, 0.95f, 1, 1}, {0.15f, 0.25f, 0.45f, 1}, {100, 44}, {130, 16}},
};

void Part(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at, engine::Color colour) {
  engine::NewUIObject(name, parent, size, at)->AddComponent<engine::Image>()->color = colour;
}

engine::GameObject* Build(const GunLook& look, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::New(look.id, parent);
  auto* gun = root->AddComponent<GunController>();
  gun->gunID = look.id;
  engine::GameObject* model = engine::NewUIObject("Model", root->transform(), {260, 160});
  Part("Body", model->transform(), look.bodySize, {0, 20}, look.body);
  Part("Barrel", model->transform(), look.barrelSize, {look.bodySize.x / 2 + look.barrelSize.x / 2, 30}, look.barrel);
  Part("Grip", model->transform(), {34, 70}, {-look.bodySize.x / 4, -30}, look.grip);
  gun->gunTrans = engine::Ref<engine::Transform>(model->transform());
  return root;
}

}  // namespace

void Register() {
  for (const GunLook& look : kGuns)
    engine::Template::Register(std::string("guns/") + look.id, [&look](engine::Transform* parent) { return Build(look, parent); });
}

}  // namespace GunContent
