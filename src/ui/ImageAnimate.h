#pragma once
// ImageAnimate: a flip-book of sprites played on the image or the sprite
// renderer of its own object, one frame per `timeChange` seconds of game
// time, once or in a loop. The fields are the scene data; the frame
// stepping arrives with the UI toolkit's frame animations.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class ImageAnimate : public engine::Component {
  ENGINE_COMPONENT(ImageAnimate)

 public:
  std::vector<std::shared_ptr<engine::Sprite>> spriteList;  // the frames in playing order; may be empty
  float timeChange = 0;     // seconds per frame step; 0 or less never steps
  bool isLoop = true;       // after the last frame, go on from the first
  bool autoPlay = true;     // start playing before the first frame
  engine::Ref<engine::Image> image;                    // found on the same object before the first frame
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // likewise
  float elapsed = 0;        // game time gathered towards the next step
  int frameIndex = 0;       // counter of the next frame; the frame shown is this modulo the list length
  bool isPlaying = false;
};
