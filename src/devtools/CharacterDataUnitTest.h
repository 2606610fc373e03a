#pragma once
// CharacterDataUnitTest: a developer check of stage-character objects. Once,
// before its first frame, it checks every object of listCharacters in list
// order (CheckCharacter) and only logs what it finds; it changes nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CharacterDataUnitTest : public engine::Component {
  ENGINE_COMPONENT(CharacterDataUnitTest)

 public:
  std::vector<engine::Ref<engine::GameObject>> listCharacters;

  // CheckCharacter on each listed object that still exists.
  void CheckAllCharacters() const;
  // Logs "START Checking character " + the object's name (info), then, as
  // errors, the name followed by " :: thieu class Character" for an object
  // without a Character, or by one line per missing part, in this order:
  // " :: Character thieu idleClip", " :: Character thieu iconDie",
  // " :: Character thieu icon", " :: Character thieu animator".
  static void CheckCharacter(const engine::GameObject& character);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
