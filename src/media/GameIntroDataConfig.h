#pragma once
// GameIntroDataConfig: the home screen's intro videos in order of preference,
// a JSON data asset {"listGameIntroData": [{"url", "startTime", "endTime"}]}
// in the content folder (kDefaultPath). An asset that is missing or does not
// read gives none (the reason is logged).
#include <memory>
#include <string>
#include <vector>

#include "media/GameIntroData.h"

struct GameIntroDataConfig {
  static constexpr const char* kDefaultPath = "Video/GameIntroDataConfig";

  std::vector<GameIntroData> listGameIntroData;

  static std::shared_ptr<GameIntroDataConfig> Load(const std::string& path = kDefaultPath);
};
