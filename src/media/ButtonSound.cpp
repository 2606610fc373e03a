/*
 * Start hooks the object's button, and each click looks up the clip name from buttonType at that
 * moment, so a type changed later applies from the next click.
 */
#include "media/ButtonSound.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "media/AudioManager2.h"

void ButtonSound::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("ButtonSound on \"" + gameObject()->name() + "\" has no button");
    return;
  }
  button_ = engine::Ref<engine::Button>(button);
  engine::Ref<ButtonSound> self(this);
  button->onClick.AddListener([self] {
    if (self) self->PlayButtonSound();
  });
}

void ButtonSound::PlayButtonSound() {
  // -1 is not above 0, so the stored effect level is used.
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(NameOf(buttonType)), "", -1);
}
