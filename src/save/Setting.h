#pragma once
// Setting: one on/off switch of a sound setting, placed by the scenes that
// use it. `settingName` is its preference key (an integer, on when exactly 1,
// on when absent); `on` and `off` are the objects shown for each state.
//
// ChangeSetting flips the state, stores it (no save: the engine store writes
// it through) and switches the mixer's music through SoundManager::Sounds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Setting : public engine::Component {
  ENGINE_COMPONENT(Setting)

 public:
  std::string settingName;
  engine::Ref<engine::GameObject> on;
  engine::Ref<engine::GameObject> off;
  bool isOn = true;

  // Reads the stored state and shows it.
  void Awake() override;
  void ChangeSetting();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Show();
};
