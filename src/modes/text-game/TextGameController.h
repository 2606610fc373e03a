#pragma once
// TextGameController: the timed letter game that a stage opens over a
// running song. Each letter button carries an OnTapSprite whose
// messageObject is this component's object; a tap on a button reaches
// OnTapSpriteDown by the message of that name, with the tapped button.
//
// `ins` is the instance created last in the current world (none in scenes
// without the mini-game). Play(maxTime) opens a round with at most
// `maxTime` seconds; so far it keeps the round's time limit and how many
// rounds were asked for, for the panel that shows them.
//
// The receiving end of the taps keeps the button tapped last and how many
// taps arrived, for the letter check that reads them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OnTapSprite;

class TextGameController : public engine::Component {
  ENGINE_COMPONENT(TextGameController)

 public:
  static inline engine::Ref<TextGameController> ins;

  TextGameController();

  engine::Ref<OnTapSprite> lastTapped;
  int tapCount = 0;
  int maxTime = 0;
  int playCount = 0;

  void Awake() override;
  void OnTapSpriteDown(OnTapSprite* tapped);
  void Play(int maxTime);
};
