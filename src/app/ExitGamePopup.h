#pragma once
// ExitGamePopup: the quit confirmation that the back key (Escape) opens,
// unless the press belongs to a wait the loading overlay lets the player
// give up (AlphaLoading::HoldsBackKey).
// `gShow` is the visible part, inactive while closed. A back press while it
// is open keeps it open; only `btnNo` closes it, and `btnYes` asks the
// engine to quit (the running loop ends after the frame).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ExitGamePopup : public engine::Component {
  ENGINE_COMPONENT(ExitGamePopup)

 public:
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<engine::GameObject> gShow;

  void Show();
  void Hide();

  // Wires the two buttons.
  void Awake() override;
  // Opens on a back press of this frame.
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
