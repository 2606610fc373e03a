#pragma once
// GameIntroData: one intro video of the home screen. Its url is also its
// identity: the intro store marks an intro shown by url.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct GameIntroData {
  std::string url;        // the streamed video's address
  int32_t startTime = 0;  // seconds into the video where the intro starts
  int32_t endTime = 0;    // seconds where it ends; 0 or less, or past the end: play to the end
};

// JSON form {"url", "startTime", "endTime"}; missing fields keep their defaults.
inline void from_json(const nlohmann::json& json, GameIntroData& intro) {
  intro.url = json.value("url", std::string());
  intro.startTime = json.value("startTime", 0);
  intro.endTime = json.value("endTime", 0);
}
