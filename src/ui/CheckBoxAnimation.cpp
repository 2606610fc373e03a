/*
 * Keeps an on/off state and shows the matching one of two frame animations, either played or set
 * straight to its last frame.
 */
#include "ui/CheckBoxAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void CheckBoxAnimation::Init(bool value) {
  isEnable = value;
  UpdateUI(false);
}

void CheckBoxAnimation::Toggle() {
  isEnable = !isEnable;
  UpdateUI(engine::Time::timeScale() > 0);
}

void CheckBoxAnimation::RemapReferences(const engine::CloneMap& map) {
  map.Remap(enable);
  map.Remap(disable);
}

void CheckBoxAnimation::UpdateUI(bool animate) {
  ImageAnimate* current = isEnable ? enable.get() : disable.get();
  ImageAnimate* other = isEnable ? disable.get() : enable.get();
  if (current) {
    if (animate)
      current->Play();
    else
      current->UpdateSprite(static_cast<int>(current->spriteList.size()) - 1);
    current->gameObject()->SetActive(true);
  }
  // Hidden before its frame is reset, so the jump back is not seen. Either look may be unset; the
  // other is still handled.
  if (other) {
    other->gameObject()->SetActive(false);
    other->UpdateSprite(0);
  }
}
