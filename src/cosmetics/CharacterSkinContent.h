#pragma once
// CharacterSkinContent: the built-in skins' stage characters, the templates
// "chars/<id>" of every shipped hero, companion and opponent skin, each the
// stage character builder's character in a body colour of its own, with a
// foot point ("Foot", at the figure's base) and a selection scale of 1.
// "hero-lime" carries a voice (a quiet one-region sound font), so its list
// shows the voice button.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace CharacterSkinContent {

struct Skin {
  const char* id;
  bool hero;
  engine::Color body;
  bool voiced;
};

const std::vector<Skin>& Skins();
void Register();
// One skin's stage character under `parent` (what its template builds).
engine::GameObject* Build(const Skin& skin, engine::Transform* parent);

}  // namespace CharacterSkinContent
