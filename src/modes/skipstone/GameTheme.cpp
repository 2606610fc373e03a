#include "modes/skipstone/GameTheme.h"

#include <random>

#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "util/RandomUtil.h"

namespace Skipstone {

void GameTheme::RandomTheme() {
  const int count = static_cast<int>(SkipstoneLevelConfig::themeColors.size());
  std::uniform_int_distribution<int> pick(0, count - 1);
  int index = pick(RandomUtil::Generator());
  while (index == themeIndex) index = pick(RandomUtil::Generator());
  SetTheme(index);
}

void GameTheme::SetTheme(int index) {
  if (index < 0 || index >= static_cast<int>(SkipstoneLevelConfig::themeColors.size())) return;
  themeIndex = index;
  currentGameColor = SkipstoneLevelConfig::themeColors[index].ToColor();
}

}  // namespace Skipstone
