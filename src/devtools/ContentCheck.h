#pragma once
// ContentCheck: the script of the developer scene "ContentCheck" (see
// ContentCheckScene). One routine walks through the sounds, measuring the
// mixer's output after each, then plays the song and logs its clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

class MusicController;

class ContentCheck : public engine::Component {
  ENGINE_COMPONENT(ContentCheck)

 public:
  static constexpr float kMeasureSeconds = 0.25f;
  static constexpr float kSongSeconds = 3.0f;

  engine::Ref<engine::Button> clickButton;  // carries a ButtonController
  engine::Ref<engine::Button> okButton;     // carries a ButtonSound of se_bt_ok
  engine::Ref<engine::GameObject> soundOnEnable;  // carries a PlaySoundOnEnable, starts off
  engine::Ref<MusicController> musicController;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine Run();
  // Waits until the real-time clock reads `until` while summing the mixer's
  // output, then logs its RMS under `what`.
  static engine::Routine Measure(std::string what, double until);
};
