#pragma once
// SkipstoneArt: the pictures of the Skipstone road, drawn in code. Each is
// one world unit square (its texture's width is its pixels per unit) and
// takes its size from its object's scale. The road is seen through a
// camera tilted 60 degrees, which draws an upright picture at half its
// height: things that lie on the road or round ones are scaled up on y by
// kFlatStretch (tan 60) or kUprightStretch (1 / cos 60) to look right.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Skipstone::SkipstoneArt {

inline constexpr float kRoadTilt = 60;
inline constexpr float kFlatStretch = 1.7320508f;
inline constexpr float kUprightStretch = 2;

// A tile with rounded corners and a lighter rim.
std::shared_ptr<engine::Sprite> Tile(engine::Color color);
// A note icon: an arrow for the lane (0 left, 1 down, 2 up, 3 right) in the
// lane's colour, on a dark disc.
std::shared_ptr<engine::Sprite> LaneIcon(int lane);
// A shaded ball.
std::shared_ptr<engine::Sprite> Ball(engine::Color color);
// A thin white ring (tinted by its renderer).
std::shared_ptr<engine::Sprite> Ring();
// A white band that fades out towards its left and right edges (tinted by
// its renderer or material).
std::shared_ptr<engine::Sprite> Band();

}  // namespace Skipstone::SkipstoneArt
