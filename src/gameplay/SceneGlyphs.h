#pragma once
// SceneGlyphs: rasterises, as a song loads, the glyphs the game's texts will
// draw while it plays (counts, timers, rating popups), at the size each text
// draws at where it stands, so played frames add none to the text engine.
namespace engine {
class GameObject;
}

class SceneGlyphs {
 public:
  // Every text of the scene, hidden ones too.
  static void PrepareScene();
  // The texts under `root` (itself included), hidden ones too.
  static void PrepareUnder(const engine::GameObject& root);
};
