/*
 * Builds health-bar templates from a table of skins. Register ties each row of `kSkins` to a
 * template path, and its callback runs Build whenever the template has to be made. Build assembles
 * the frame, two coloured bars, icon slider and label, and hands them to the HealthBar component,
 * which needs these references to draw its state.
 */
#include "cosmetics/HealthBarContent.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "hud/HealthBar.h"
#include "ui/ShowAnimation.h"

namespace HealthBarContent {
namespace {

using engine::Color;
using engine::Vec2;

// One row per skin: `id` is both the last part of the template path and the root object's name,
// and `size` is the bar without its frame. `entrance` adds a ShowAnimation.
struct Skin {
  const char* id;
  Vec2 size;
  Color frame;
  Color opponent;
  Color hero;
  bool entrance;
};

const Skin kSkins[] = {
    {"default-health-bar", {400, 28}, {0.15f, 0.15f, 0.2f, 1}, {0.85f, 0.2f, 0.25f, 1}, {0.2f, 0.8f, 0.35f, 1}, false},
    {"bar-red", {420, 34}, {0.35f, 0.02f, 0.05f, 1}, {0.55f, 0.05f, 0.1f, 1}, {1, 0.25f, 0.25f, 1}, false},
    {"bar-gold", {440, 36}, {0.45f, 0.3f, 0.05f, 1}, {0.6f, 0.45f, 0.1f, 1}, {1, 0.85f, 0.25f, 1}, true},
    {"bar-event", {430, 32}, {0.2f, 0.05f, 0.3f, 1}, {0.4f, 0.2f, 0.7f, 1}, {1, 0.45f, 0.85f, 1}, false},
};

engine::Image* Coloured(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 at, Color color) {
  auto* image = engine::NewUIObject(name, parent, size, at)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::GameObject* Build(const Skin& skin, engine::Transform* parent) {
  // The frame is 12 larger each way, leaving a border of 6 on every side: a 400 x 28 bar gets a
  // 412 x 40 root.
  engine::GameObject* root = engine::NewUIObject(skin.id, parent, {skin.size.x + 12, skin.size.y + 12});
  root->AddComponent<engine::Image>()->color = skin.frame;
  auto* bar = root->AddComponent<HealthBar>();
  engine::Image* opHalf = Coloured("OpHalf", root->transform(), skin.size, {}, skin.opponent);
  engine::Image* fill = Coloured("Fill", root->transform(), skin.size, {}, skin.hero);
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillOrigin = 1;  // the opponent's share, from the right
  bar->fillImage = fill;
  bar->opHealthImage = opHalf;
  // The same image serves as `fillImage` and `myHealthImage`, so a change to one shows in the
  // other.
  bar->myHealthImage = fill;
  engine::GameObject* sliderObject = engine::NewUIObject("IconSlider", root->transform(), skin.size);
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  // The handle has no width, so both icons sit around the exact slider point and move with it.
  engine::GameObject* handle = engine::NewUIObject("Handle", sliderObject->transform(), {0, skin.size.y * 2});
  slider->handleRect = handle->rectTransform();
  bar->iconSlider = slider;
  // For a height of 28 the icons are 50.4 wide and centred 27.72 to either side of the handle,
  // which leaves a gap of about 5 between them.
  const float icon = skin.size.y * 1.8f;
  bar->myIcon = Coloured("MyIcon", handle->transform(), {icon, icon}, {icon * 0.55f, 0}, skin.hero);
  bar->opIcon = Coloured("OpIcon", handle->transform(), {icon, icon}, {-icon * 0.55f, 0}, skin.opponent);
  bar->txtHealth = engine::NewLabel("Health", root->transform(), {80, skin.size.y}, {0, 0}, "15", 20);
  if (skin.entrance) {
    auto* show = root->AddComponent<ShowAnimation>();
    show->showAnimType = ShowAnimationType::MOVE_FROM_BOTTOM;
  }
  return root;
}

}  // namespace

void Register() {
  // The callback keeps a reference to its row, which stays valid after the loop because `kSkins`
  // has static storage; a local or temporary table would leave it dangling.
  for (const Skin& skin : kSkins)
    engine::Template::Register(std::string(kFolder) + "/" + skin.id,
                               [&skin](engine::Transform* parent) { return Build(skin, parent); });
}

}  // namespace HealthBarContent
