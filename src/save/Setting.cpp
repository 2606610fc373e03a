/*
 * Loads, flips and shows one stored switch, and passes each flipped state to the sound manager.
 */
#include "save/Setting.h"

#include "engine/store/PreferenceStore.h"
#include "media/SoundManager.h"

void Setting::Awake() {
  isOn = engine::PreferenceStore::Default().GetInt(settingName, 1) == 1;
  Show();
}

void Setting::ChangeSetting() {
  isOn = !isOn;
  Show();
  engine::PreferenceStore::Default().SetInt(settingName, isOn ? 1 : 0);
  // Without a sound manager the new state is still stored and shown.
  if (SoundManager* sound = SoundManager::Instance()) sound->Sounds(isOn);
}

void Setting::RemapReferences(const engine::CloneMap& map) {
  map.Remap(on);
  map.Remap(off);
}

void Setting::Show() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}
