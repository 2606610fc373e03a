/*
 * Replays the colour list with one index that only moves forward, against a video clock polled
 * once per frame.
 */
#include "media/ColorFromVideo.h"

void ColorFromVideo::Start() {
  if (!Colors.empty()) StartCoroutine(PlayColors());
}

engine::Routine ColorFromVideo::PlayColors() {
  size_t index = 0;
  for (;;) {
    if (!videoPlayer || ColorTimes.empty()) co_return;
    double t = videoPlayer->time();
    // Tested before the step: with times 1, 2 and 3, a clock at 3 ends the replay.
    if (t >= ColorTimes.back()) co_return;
    if (index < ColorTimes.size() && t > ColorTimes[index]) {
      if (targetSpriteRenderer && index < Colors.size()) targetSpriteRenderer->color = Colors[index];
      ++index;
    }
    co_await engine::NextFrame{};
  }
}

void ColorFromVideo::RemapReferences(const engine::CloneMap& map) {
  map.Remap(videoPlayer);
  map.Remap(targetSpriteRenderer);
}
