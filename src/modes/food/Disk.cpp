/*
 * Switches a plate's lid and food sprite on and off. No separate state is stored: the queries read
 * the objects' active flags, so the look and the answers stay in step.
 */
#include "modes/food/Disk.h"

#include <string>

#include "media/AudioManager2.h"
#include "modes/food/Food.h"

bool Disk::hasFood() const { return sprFood && sprFood->gameObject()->activeSelf(); }

bool Disk::canOpen() const { return !hasFood() && !isOpen(); }

// A plate without a lid counts as open, so canOpen refuses it.
bool Disk::isOpen() const { return !diskUp || !diskUp->activeSelf(); }

void Disk::OpenAnim() {
  if (diskUp) diskUp->SetActive(false);
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kOpenSound), "", -1);
}

void Disk::ShowFood() {
  if (!sprFood) return;
  if (food) sprFood->sprite = food->foodImage;
  sprFood->gameObject()->SetActive(true);
  foodLocalPosition = sprFood->transform()->localPosition();
}

void Disk::Close() {
  if (diskUp) diskUp->SetActive(true);
  if (!sprFood) return;
  sprFood->gameObject()->SetActive(false);
  // Eating moves the sprite to the player's mouth; this undoes that flight.
  sprFood->transform()->set_localPosition(foodLocalPosition);
}

void Disk::OnClick() {
  if (onClick) onClick(this);
}

void Disk::RemapReferences(const engine::CloneMap& map) {
  map.Remap(diskUp);
  map.Remap(sprFood);
}
