#include "ui/CheckBoxAnimation.h"

#include "engine/core/GameObject.h"

void CheckBoxAnimation::Init(bool value) {
  isEnable = value;
  UpdateUI();
}

void CheckBoxAnimation::Toggle() {
  isEnable = !isEnable;
  UpdateUI();
}

void CheckBoxAnimation::RemapReferences(const engine::CloneMap& map) {
  map.Remap(enable);
  map.Remap(disable);
}

void CheckBoxAnimation::UpdateUI() {
  ImageAnimate* current = isEnable ? enable.get() : disable.get();
  ImageAnimate* other = isEnable ? disable.get() : enable.get();
  if (current) current->gameObject()->SetActive(true);
  if (other) other->gameObject()->SetActive(false);
}
