#pragma once
// FpsCounter: the frames-per-second display of a scene. The newest one
// registers itself as `ins`; the HUD shows or hides its text by the
// player's display setting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FpsCounter : public engine::Component {
  ENGINE_COMPONENT(FpsCounter)

 public:
  static inline engine::Ref<FpsCounter> ins;

  engine::Ref<engine::Text> fpsText;

  void Awake() override;
  // Shows or hides the text (the counter's own object without one).
  void ShowFPS(bool show);

  void RemapReferences(const engine::CloneMap& map) override;
};
