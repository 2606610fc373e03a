#pragma once
// TestCharacterScene: the developer scene "TestCharacter", which plays the
// built-in stages' placeholder player character ("Hero") from the keyboard
// (TestCharacterController: 0 hold, 1 sing, 2 miss, the arrows the four
// directions):
//   game --scene TestCharacter
// It holds the camera framing the character, the character, the
// controller on "TestCharacter" and a line naming the keys.
class TestCharacterScene {
 public:
  TestCharacterScene() = delete;

  static constexpr const char* kName = "TestCharacter";
  static constexpr const char* kKeysText = "0 hold, 1 sing, 2 miss; arrows play";
  static void Register();
};
