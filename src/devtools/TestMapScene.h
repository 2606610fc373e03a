#pragma once
// TestMapScene: the developer scene "TestMap", the game scene ("Game",
// GameScene) with a TestMap holding the built-in default stage
// ("maps/default-map"), so the game plays the chosen song on that stage:
//   game --headless --scene TestMap --song song1 --bot-play --seconds 40
class TestMapScene {
 public:
  TestMapScene() = delete;

  static constexpr const char* kName = "TestMap";
  static void Register();
};
