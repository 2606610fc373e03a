/*
 * Start attaches a listener to the button on the same object, and each click then runs two
 * independent responses, a sound and a haptic pulse.
 */
#include "media/ButtonController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/services/Haptics.h"
#include "media/AudioManager2.h"
#include "save/SettingController.h"

void ButtonController::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("ButtonController on \"" + gameObject()->name() + "\" has no button");
    return;
  }
  button_ = engine::Ref<engine::Button>(button);
  // The listener tests this reference before using it instead of holding a raw pointer.
  engine::Ref<ButtonController> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClickButton();
  });
}

void ButtonController::OnClickButton() {
  // Without a manager only the sound is skipped.
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kClickSound), "", -1);
  if (SettingController::isVibration()) engine::Haptics::Impact(engine::HapticImpact::Medium);
}
