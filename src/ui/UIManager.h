#pragma once
// UIManager: the process-wide menu component (Singleton<UIManager>, which
// registers a scene-placed instance in Awake). CloseMenu sets the trigger
// "Close" on the menu's animator and then activates the game's screen
// layer; either missing is skipped. ShowHUD has no effect, and enabling the
// component does nothing either.
#include "app/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UIManager : public Singleton<UIManager> {
  ENGINE_COMPONENT(UIManager)

 public:
  static constexpr const char* kCloseTrigger = "Close";

  engine::Ref<engine::Animator> menuAnim;
  engine::Ref<engine::GameObject> gameUI;

  void CloseMenu();
  void ShowHUD(bool show);

  void RemapReferences(const engine::CloneMap& map) override;
};
