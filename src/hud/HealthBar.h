#pragma once
// HealthBar: the player's health during a song, drawn as two coloured
// halves split by a slider that carries both characters' icons, and a
// whole-number text.
//
// Arithmetic (every result stays within 0..MAX_HEALTH, except the floored
// decrease, which can reach a negative floor):
// - Reset(stage): MAX_HEALTH = the modifiers' health factor x (the game
//   controller's maxHealth when above 0, else the stage's maxHealth when at
//   least 1, else GameConstants::MAXHEL); the health starts at half of it.
//   A MAXHEL of 0 or less counts as the built-in 30, with the warning
//   "MAXHEL <value> ignored, using 30", so no share divides by zero.
// - Increase(n): + healthIncreaseRatio x n (the ratio starts at
//   GameConstants::HINSAM before the first frame); never raises onDie.
// - Decrease(amount, floor): the lower bound is min(trunc(health before),
//   floor), so opponent damage cannot push the health below the stage's
//   floor, nor lower it once it is below; a negative amount raises it. A
//   result at or below 0 raises onDie (again on every such decrease) and
//   skips the redraw.
// - SetPlayerHealth, RefillFull and Copy clamp and redraw; no onDie.
//
// UpdateBar tweens the fill (the opponent's share) and the slider over
// 0.5 s of game time (one kept tween each, re-aimed at every change, so a
// health change makes no new tween), swaps the icon faces at once (at or below a quarter
// the player's losing face and the opponent's winning one; at or above
// three quarters the reverse; else the normal faces; a missing face keeps
// the icon's sprite), fits both icons' heights to their sprites, writes the
// number and asks the game controller to tint the halves.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MapData;

class HealthBar : public engine::Component {
  ENGINE_COMPONENT(HealthBar)

 public:
  static constexpr float kRedrawSeconds = 0.5f;

  float currentHealth = 30;
  float MAX_HEALTH = 30;
  float healthIncreaseRatio = 1;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Slider> iconSlider;
  engine::Ref<engine::Image> myIcon;
  engine::Ref<engine::Image> opIcon;
  engine::Ref<engine::Text> txtHealth;
  engine::Ref<engine::Image> myHealthImage;
  engine::Ref<engine::Image> opHealthImage;
  engine::Event<> onDie;

  void Start() override;

  // Virtual operations, in slot order.
  virtual void Decrease(float amount);
  virtual void UpdateBar();
  virtual void Increase(int count);
  virtual void Decrease(float amount, int floor);

  void Reset(const MapData* stage);
  // Preview on the selection screens: MAXHEL, half of it, no faces or tint.
  void Init();
  void SetPlayerHealth(float value);
  void RefillFull();
  void Copy(const HealthBar& other);
  void ResetHealthIncreaseRatio();
  void ChangeHealthIncreaseRatio(float ratio);

  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;

 protected:
  // Tweens the fill to `share` (the opponent's) and the slider to the rest.
  void TweenShare(float share);
  // Shows `face` on `image` (a missing face keeps the image's sprite) and
  // fits the image's height to its sprite.
  static void ShowFace(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& face);

 private:
  // The new health, then onDie at 0 or below, else a redraw.
  void ApplyDecrease(float health);
  void DrawShare(float share);
  void ShowFaces(const MapData& stage);

  engine::Tween fillRedraw_;
  engine::Tween sliderRedraw_;
};
