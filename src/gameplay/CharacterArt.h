#pragma once
// CharacterArt: the built-in stage characters' pictures, drawn in code from
// coloured shapes. A pose is a panel in the character's body colour with a
// head at the top and, for the sing, hold and miss poses, an arrow of the
// lane's direction below; the panel's middle always shows the plain body
// colour, so the character reads as that colour wherever it stands. Faces
// are the health-bar icons: a round head on a clear ground.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace CharacterArt {

// Lanes 0..3 point left, down, up and right.
inline constexpr int kDirections = 4;

enum class Pose { Idle, IdleBob, Sing, Hold, Miss };
enum class Face { Even, Losing, Winning };

// A pose picture one world unit wide (kPoseHeight / kPoseWidth high), pivot
// in its middle. `direction` (0..3) is read by the sing, hold and miss poses;
// `arrow` colours their arrow.
inline constexpr int kPoseWidth = 24;
inline constexpr int kPoseHeight = 40;
std::shared_ptr<engine::Sprite> DrawPose(Pose pose, int direction, engine::Color body, engine::Color arrow);

// A health-bar face, one world unit across.
std::shared_ptr<engine::Sprite> DrawFace(Face face, engine::Color body);

}  // namespace CharacterArt
