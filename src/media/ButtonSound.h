#pragma once
// ButtonSound: plays the effect named by its button type on every click of
// the button on its object (found before the first frame; an object without
// a button is a scene error, logged).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "media/ButtonSoundType.h"

class ButtonSound : public engine::Component {
  ENGINE_COMPONENT(ButtonSound)

 public:
  ButtonSoundType buttonType = ButtonSoundType::se_bt;

  void Start() override;
  void PlayButtonSound();

 private:
  engine::Ref<engine::Button> button_;
};
