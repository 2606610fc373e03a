#pragma once
// SkeletalCharacterContent: a built-in stage character drawn as a skeleton
// of three bones ("root", "body", "head") carrying three untextured region
// attachments ("legs", "torso", "face") in the body colour given, posed by
// a SkeletonAnimation from an animator, with the health-bar faces of the
// sprite characters.
//
// Controller: triggers Sing0..3, SingLongStart0..3, SingLongEnd0..3,
// MissNote0..3 and "Idle", the float "IdleSpeed"; every state is named after
// its trigger and plays the clip of its name, and the skeleton has an
// animation of each state's name (the runtime plays the one named like the
// current state):
// - "Idle" loops a 1 s bob at "IdleSpeed" and starts again on each "Idle";
// - a sing leans the head towards its lane (left, down, up, right) for
//   0.4 s, then back to "Idle"; a long-note start holds that lean, swaying,
//   until its end, which leans once more and returns to "Idle";
// - a miss slumps and darkens the face until the next beat's "Idle".
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SkeletalCharacter;

namespace SkeletalCharacterContent {

inline constexpr int kLanes = 4;

// The object `name` under `parent` with its SkeletonAnimation, MeshRenderer,
// Animator and SkeletalCharacter (isHeroTemplate = `hero`, idle clip set).
SkeletalCharacter* Build(const std::string& name, bool hero, engine::Color body, engine::Transform* parent);

// The skeletal opponent a stage can hold in its opponent slot: the object
// kStageOpponentName under `parent`, built for the opponent's side, standing
// where the built-in stages' opponent stands.
inline constexpr const char* kStageOpponentName = "SkeletalRival";
SkeletalCharacter* BuildStageOpponent(engine::Transform* parent);

}  // namespace SkeletalCharacterContent
