#pragma once
// StageMasking: the steps a mode takes to frame a stage inside its scene's
// sprite mask: every sprite renderer under the stage (inactive ones too)
// drawn only inside the mask, and the stage's video players, with their
// direct children, moved to a render layer that another camera draws (a
// video is not a sprite and cannot be clipped).
namespace engine {
class GameObject;
}

class StageMasking {
 public:
  StageMasking() = delete;

  static void ShowSpritesInsideMask(engine::GameObject& stage);
  static void MoveVideosToLayer(engine::GameObject& stage, int layer);
};
