#pragma once
// StageCharacterContent: the built-in stages' characters, complete: the
// picture poses of CharacterArt in the body colour given, the health-bar
// faces (icon, iconDie, iconFull), and an animator whose controller answers
// the character calls.
//
// Controller. Triggers Sing0..Sing5 (the opponent: Sing0..Sing3),
// SingLongStart0..3, SingLongEnd0..3, MissNote0..3 and "Idle"; floats
// "IdleSpeed" and SingLongSpeed0..3 (1 by default). Every state is named
// after its trigger ("Idle", "Sing2", "SingLongStart1", "MissNote0" ...):
// - "Idle" loops the 1 s clip "Idle" (two frames) at "IdleSpeed", and
//   starts again on each "Idle";
// - a sing trigger, from any state, plays its lane's sing pose ("Sing" +
//   lane & 3, 0.4 s), then back to "Idle"; Sing4 and Sing5 take the poses
//   of lanes 0 and 1;
// - a long-note start holds its lane's loop "SingLong" + lane at its
//   "SingLongSpeed" until a long-note end (beats do not break a hold); the
//   end shows the lane's sing pose once, then "Idle";
// - a miss shows its lane's miss pose until the next beat's "Idle".
// Clips are named "Idle", "Sing0".."Sing3", "SingLong0".."SingLong3" and
// "Miss0".."Miss3"; each lane has its own frames.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Character;

namespace StageCharacterContent {

// The object `name` under `parent` with a Character (isHeroTemplate =
// `hero`), its animator, idle and long-note clips, and its looks on a child
// named "sprite".
Character* Build(const std::string& name, bool hero, engine::Color body, engine::Transform* parent);

// The health-bar faces (even, losing, winning) drawn in `body`.
void GiveFaces(Character& character, engine::Color body);

}  // namespace StageCharacterContent
