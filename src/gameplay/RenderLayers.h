#pragma once
// RenderLayers: the game's named object layers, the one place their numbers
// are given. A layer is a GameObject::layer value (0 to 31); a camera draws
// the layers whose bits its cullingMask sets, and the physics queries test
// the layers of their mask. Layer 0 is the engine's default, on which every
// object starts.
//
//  - Ground: the floor under a road that a pointer's ray is cast onto.
//  - Platform: the colliders a landing is tested against.
//  - LuckyStar: drawn by a mode's road camera over the stage, not by the
//    stage camera (a stage's videos go there in the modes that move them).
//  - Stage: everything under a game scene's background, so that the stage
//    camera alone draws it.
class RenderLayers {
 public:
  RenderLayers() = delete;

  static constexpr int kDefault = 0;
  static constexpr int kGround = 8;
  static constexpr int kPlatform = 9;
  static constexpr int kLuckyStar = 10;
  static constexpr int kStage = 11;

  // The culling or query mask of one layer.
  static constexpr int Mask(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }
};
