#pragma once
// LaneChoice: the lane of a new platform and the way the road turned to it.
namespace Skipstone {

struct LaneChoice {
  int lane = 2;
  int direction = 0;  // LevelGenerator::DIRECTION_LEFT or DIRECTION_RIGHT
};

}  // namespace Skipstone
