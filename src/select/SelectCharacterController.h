#pragma once
// SelectCharacterController: the scene controller of the character-test
// selection scene "CharacterSelect".
//
// Start: the scene-controller step (remembered sub-screen), the play state's
// mode becomes CharacterTest, the scene-change overlay ends, and the
// registered character list builds its items (once per list). The scene
// builder creates the list before this controller, so the list's Start has
// registered it and owned the default characters first.
// OnBackButtonClick: the play state leaves event mode (StoryMode, no event,
// week 0) and mode select opens, whatever the mode was.
#include "app/SceneController.h"

class SelectCharacterController : public SceneController {
  ENGINE_COMPONENT(SelectCharacterController)

 public:
  void Start() override;
  void OnBackButtonClick();
};
