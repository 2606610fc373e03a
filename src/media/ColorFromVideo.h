#pragma once
// ColorFromVideo: tints a sprite in step with a video, from a recorded list
// of colours and the video times at which they apply. Before its first
// frame, when the list has entries, it replays it (PlayColors): each frame
// at most one entry is applied, the next one once the video's time is past
// its time, and the replay ends as soon as the video reaches the last
// entry's time (that entry is never applied).
//
// The recording half (averaging every decoded frame while running inside
// the editor with an empty list) is not built: this build has no editor, so
// the lists are authored data and an empty list does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"

class ColorFromVideo : public engine::Component {
  ENGINE_COMPONENT(ColorFromVideo)

 public:
  engine::Color lastColor{0, 0, 0, 0};
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::vector<engine::Color> Colors;
  std::vector<double> ColorTimes;  // seconds, ascending, one per colour
  int deltaColorChange = 5;        // recording threshold in 1/255 steps
  engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine PlayColors();
};
