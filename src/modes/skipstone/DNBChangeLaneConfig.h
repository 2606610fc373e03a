#pragma once
// DNBChangeLaneConfig: how far the road turns between two platforms, for
// players whose experience lies in [exp_from, exp_to): a gap of at least
// time_change_4_lane seconds moves 3 or 4 lanes, of time_change_3_lane 2 or
// 3, of time_change_2_lane 2, a shorter one 1. time_change_1_lane is carried
// and read by nothing.
namespace Skipstone {

struct DNBChangeLaneConfig {
  int exp_from = 0;
  int exp_to = 0;
  float time_change_4_lane = 0;
  float time_change_3_lane = 0;
  float time_change_2_lane = 0;
  float time_change_1_lane = 0;
};

}  // namespace Skipstone
