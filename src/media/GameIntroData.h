#pragma once
// GameIntroData: one intro video of the home screen. Its url is also its
// identity: the intro store marks an intro shown by url.
#include <cstdint>
#include <string>

struct GameIntroData {
  std::string url;        // the streamed video's address
  int32_t startTime = 0;  // seconds into the video where the intro starts
  int32_t endTime = 0;    // seconds where it ends; 0 or less, or past the end: play to the end
};
