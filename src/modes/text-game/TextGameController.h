#pragma once
// TextGameController: the timed letter game that a stage opens over a
// running song. Each letter button carries an OnTapSprite whose
// messageObject is this component's object; a tap on a button reaches
// OnTapSpriteDown by the message of that name, with the tapped button.
//
// This is the receiving end only: it keeps the button tapped last and how
// many taps arrived, for the letter check that reads them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OnTapSprite;

class TextGameController : public engine::Component {
  ENGINE_COMPONENT(TextGameController)

 public:
  TextGameController();

  engine::Ref<OnTapSprite> lastTapped;
  int tapCount = 0;

  void OnTapSpriteDown(OnTapSprite* tapped);
};
