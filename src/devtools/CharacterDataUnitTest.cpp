/*
 * Walks a list of character objects once at start and logs a separate error for each gap, so a
 * single run shows everything a character lacks.
 */
#include "devtools/CharacterDataUnitTest.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "gameplay/Character.h"

void CharacterDataUnitTest::CheckAllCharacters() const {
  // References to objects that no longer exist are skipped without a log line.
  for (const auto& character : listCharacters)
    if (character) CheckCharacter(*character);
}

void CharacterDataUnitTest::CheckCharacter(const engine::GameObject& character) {
  const std::string& name = character.name();
  engine::Log::Info("START Checking character " + name);
  const Character* parts = character.GetComponent<Character>();
  // Without a Character there are no parts to look at, and the reads below would go through a null
  // pointer.
  if (!parts) {
    engine::Log::Error(name + " :: thieu class Character");
    return;
  }
  if (!parts->idleClip) engine::Log::Error(name + " :: Character thieu idleClip");
  if (!parts->iconDie) engine::Log::Error(name + " :: Character thieu iconDie");
  if (!parts->icon) engine::Log::Error(name + " :: Character thieu icon");
  if (!parts->animator) engine::Log::Error(name + " :: Character thieu animator");
}

void CharacterDataUnitTest::Start() { CheckAllCharacters(); }

void CharacterDataUnitTest::RemapReferences(const engine::CloneMap& map) {
  for (auto& character : listCharacters) map.Remap(character);
}
