/*
 * Holds the lane-change range in a function-local static, built on the first call and shared by
 * reference afterwards.
 */
#include "modes/skipstone/SkipstoneLevelConfig.h"

namespace Skipstone {

const std::vector<DNBChangeLaneConfig>& SkipstoneLevelConfig::laneChangeConfigs() {
  static const std::vector<DNBChangeLaneConfig> configs{
      {0, 9999999, laneChange4Time, laneChange3Time, laneChange2Time, laneChange1Time}};
  return configs;
}

}  // namespace Skipstone
