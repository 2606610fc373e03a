#pragma once
// Disk: a plate of the food scene: a lid (`diskUp`) over a food sprite
// (`sprFood`), the song dealt to it and the food it shows once that song is
// cleared. A tap on the plate's collider (OnMouseUpAsButton) calls OnClick,
// which hands the plate to `onClick`; a plate without a handler ignores taps.
//
// Its three looks: covered (lid on, no food), open (lid off, no food: its
// song is loading or playing) and showing food (lid off, food shown).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class Food;
class Song;

class Disk : public engine::Component {
  ENGINE_COMPONENT(Disk)

 public:
  static constexpr std::string_view kOpenSound = "confirmMenu";

  engine::Ref<engine::GameObject> diskUp;
  engine::Ref<engine::SpriteRenderer> sprFood;
  std::shared_ptr<Song> song;
  std::shared_ptr<Food> food;
  std::function<void(Disk*)> onClick;
  engine::Vec3 foodLocalPosition{};

  // The food sprite is shown.
  bool hasFood() const;
  // No food shown and the lid on.
  bool canOpen() const;
  // The lid is off.
  bool isOpen() const;

  // Lid off, with "confirmMenu" at the player's effect volume.
  void OpenAnim();
  // The food's picture on the food sprite, shown, its local position kept.
  void ShowFood();
  // Lid on, food hidden and back at the position ShowFood kept.
  void Close();
  void OnClick();

  void OnMouseUpAsButton() override { OnClick(); }
  void RemapReferences(const engine::CloneMap& map) override;
};
