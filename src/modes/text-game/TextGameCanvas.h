#pragma once
// TextGameCanvas: the letter game's canvas "TextGame" in a game scene, built
// by the HUD builder: a camera canvas over the HUD carrying the
// TextGameController, the built-in text table (8 s: "BEAT"; 12 s: "RHYTHM"
// or "MUSIC") and the letter frames "textgame/<A..Z, 1QUESTION>". Its first
// child "Panel" (hidden until a stage action plays a game) holds the
// countdown "CountDown", the slots "Slot0".."Slot7" (each with its "Cover")
// and the letter buttons "Letter0".."Letter7" (UI texts with an OnTapSprite
// and a 2D box collider). The canvas also carries an AnimationTool of its
// own: a completed word gives the player 5 health.
#include <string_view>

namespace engine {
class Camera;
class GameObject;
}

class TextGameCanvas {
 public:
  TextGameCanvas() = delete;

  static constexpr const char* kName = "TextGame";
  static constexpr int kSlots = 8;
  static constexpr int kCompletedWordHealth = 5;
  static constexpr std::string_view kFramesFolder = "textgame/";

  static engine::GameObject* Build(engine::Camera* camera);
};
