/*
 * Keeps one health value and shows it as a bar, a number and two faces. The public changes write
 * currentHealth, and MAX_HEALTH where it changes too, and only then ask for a redraw, which reads
 * both fields back; a change made after that call stays invisible until the next one. Most go
 * through UpdateBar, while Init stops at DrawShare and so needs no running game. Decreases share
 * ApplyDecrease, which picks between death and redraw.
 */
#include "hud/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "hud/RunningGame.h"
#include "util/UiHelper.h"

namespace {

constexpr int kBuiltInMaxHealth = 30;

// A remote maximum of 0 or less would empty the bar and divide by zero.
float DefaultMaxHealth() {
  const int tuned = GameConstants::MAXHEL;
  if (tuned > 0) return static_cast<float>(tuned);
  engine::Log::Warning("MAXHEL " + std::to_string(tuned) + " ignored, using " + std::to_string(kBuiltInMaxHealth));
  return static_cast<float>(kBuiltInMaxHealth);
}

// Re-aims the kept redraw tween, or makes it the first time, after
// something killed the tweens of its part, or when the part was swapped.
template <class Make>
void Redraw(engine::Tween& kept, const engine::Object& part, float to, Make make) {
  // A swapped part fails HasTarget, and a tween that can no longer be re-aimed fails
  // ChangeEndValue; both fall through to a fresh tween.
  if (kept.valid() && kept.core()->HasTarget(part.handle()) && kept.ChangeEndValue(to)) return;
  kept.Kill();
  kept = make();
  // A finished tween has to stay alive, or the next health change would find nothing to re-aim.
  kept.SetAutoKill(false);
}

}  // namespace

void HealthBar::Start() { ResetHealthIncreaseRatio(); }

// A missing face keeps the icon's sprite; the icon is fitted either way.
void HealthBar::ShowFace(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& face) {
  if (!image) return;
  if (face) image->sprite = face;
  UiHelper::FitHeightToSprite(*image);
}

void HealthBar::Decrease(float amount) { ApplyDecrease(std::clamp(currentHealth - amount, 0.0f, MAX_HEALTH)); }

void HealthBar::Decrease(float amount, int floor) {
  // With health 40, floor 20 and amount 30 the bound is 20 and the health stops there. With health
  // 12.7 the bound is 12, so a loss of 5 takes only the fraction.
  const float lower = std::min(std::trunc(currentHealth), static_cast<float>(floor));
  // std::clamp needs its bounds in order, and `lower` can exceed MAX_HEALTH when both health and
  // floor do.
  ApplyDecrease(std::clamp(currentHealth - amount, lower, std::max(lower, MAX_HEALTH)));
}

void HealthBar::ApplyDecrease(float health) {
  currentHealth = health;
  if (currentHealth <= 0) {
    onDie.Invoke();
    return;
  }
  UpdateBar();
}

void HealthBar::Increase(int count) {
  currentHealth = std::clamp(currentHealth + healthIncreaseRatio * static_cast<float>(count), 0.0f, MAX_HEALTH);
  UpdateBar();
}

void HealthBar::Reset(const MapData* stage) {
  const GameController* game = RunningGame();
  float base = 0;
  if (game && game->maxHealth > 0) {
    base = game->maxHealth;
  } else if (stage && stage->maxHealth >= 1) {
    base = static_cast<float>(stage->maxHealth);
  } else {
    base = DefaultMaxHealth();
  }
  // The factor scales the maximum before the half is taken: base 30 with factor 2 gives 60 and a
  // start of 30.
  MAX_HEALTH = GameplayModifiers::GetHealthFactor() * base;
  currentHealth = MAX_HEALTH * 0.5f;
  UpdateBar();
}

void HealthBar::Init() {
  MAX_HEALTH = DefaultMaxHealth();
  currentHealth = MAX_HEALTH * 0.5f;
  // The health is exactly half, so the share is known; currentHealth must still be set first
  // because DrawShare prints it.
  DrawShare(0.5f);
}

void HealthBar::SetPlayerHealth(float value) {
  currentHealth = std::clamp(value, 0.0f, MAX_HEALTH);
  UpdateBar();
}

void HealthBar::RefillFull() {
  currentHealth = MAX_HEALTH;
  UpdateBar();
}

void HealthBar::Copy(const HealthBar& other) {
  currentHealth = other.currentHealth;
  // healthIncreaseRatio is not copied: this bar goes on gaining at its own rate.
  MAX_HEALTH = other.MAX_HEALTH;
  UpdateBar();
}

void HealthBar::ResetHealthIncreaseRatio() { healthIncreaseRatio = static_cast<float>(GameConstants::HINSAM); }

void HealthBar::ChangeHealthIncreaseRatio(float ratio) { healthIncreaseRatio = ratio; }

void HealthBar::UpdateBar() {
  // Health 12 of 30 gives (30 - 12) / 30 = 0.6. A health factor of 0 makes the maximum 0, and the
  // share is then 0 instead of a division by zero.
  DrawShare(MAX_HEALTH > 0 ? (MAX_HEALTH - currentHealth) / MAX_HEALTH : 0.0f);
  GameController* game = RunningGame();
  MapData* stage = game ? game->mapData.get() : nullptr;
  if (!stage) return;
  ShowFaces(*stage);
  game->LoadCustomCharacterHealthBar(stage->myPlayer.get(), stage->opPlayer.get());
}

void HealthBar::DrawShare(float share) {
  TweenShare(share);
  // A health of 0.6 reads as 0 although the player is still alive.
  if (txtHealth) txtHealth->text = std::to_string(static_cast<int>(std::trunc(currentHealth)));
}

void HealthBar::TweenShare(float share) {
  if (fillImage)
    Redraw(fillRedraw_, *fillImage, share, [&] { return engine::DoFillAmount(fillImage.get(), share, kRedrawSeconds); });
  if (iconSlider) {
    // The slider runs opposite to the fill: a share of 0.6 puts it at 0.4.
    const float value = 1 - share;
    Redraw(sliderRedraw_, *iconSlider, value, [&] { return engine::DoValue(iconSlider.get(), value, kRedrawSeconds); });
  }
}

void HealthBar::ShowFaces(const MapData& stage) {
  const Character* me = stage.myPlayer.get();
  const Character* op = stage.opPlayer.get();
  const std::shared_ptr<engine::Sprite> none;
  // For a maximum of 30 the limits are 7.5 and 22.5, both inclusive.
  if (currentHealth <= 0.25f * MAX_HEALTH) {
    ShowFace(myIcon, me ? me->iconDie : none);
    ShowFace(opIcon, op ? op->iconFull : none);
  } else if (currentHealth >= 0.75f * MAX_HEALTH) {
    ShowFace(myIcon, me ? me->iconFull : none);
    ShowFace(opIcon, op ? op->iconDie : none);
  } else {
    ShowFace(myIcon, me ? me->icon : none);
    ShowFace(opIcon, op ? op->icon : none);
  }
}

void HealthBar::RemapReferences(const engine::CloneMap& map) {
  map.Remap(fillImage);
  map.Remap(iconSlider);
  map.Remap(myIcon);
  map.Remap(opIcon);
  map.Remap(txtHealth);
  map.Remap(myHealthImage);
  map.Remap(opHealthImage);
  // The kept redraws move the original's parts: a copy makes its own.
  fillRedraw_ = {};
  sliderRedraw_ = {};
}

void HealthBar::OnDestroy() {
  // With auto-kill off the kept tweens do not end by themselves, so they are killed along with the
  // bar.
  fillRedraw_.Kill();
  sliderRedraw_.Kill();
}
