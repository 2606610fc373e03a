#pragma once
// FreePlayController: the scene controller of the free-play song list
// ("LevelSelect2"). So far its start and its back button: at start it runs
// the scene base's start (the remembered sub-screen), leaves any week event
// (eventId ""), puts the play state into `gameMode` (the song lists are
// rebuilt only when the mode changes) and ends the loading overlay. The
// list itself loads its current tab when it starts (ListSongController);
// the scene's builder creates this controller before the list, so the list
// reads the play state's songs of `gameMode`. The back button opens the
// mode-select screen through LoadScene.
#include "app/GameMode.h"
#include "app/SceneController.h"
#include "engine/core/Ref.h"

class ListSongController;

class FreePlayController : public SceneController {
  ENGINE_COMPONENT(FreePlayController)

 public:
  engine::Ref<ListSongController> listSongController;
  GameMode gameMode = GameMode::FreePlay;

  void Start() override;
  void OnBackButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
