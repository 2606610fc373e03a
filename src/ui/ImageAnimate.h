#pragma once
// ImageAnimate: a flip-book of sprites played on the image and/or the sprite
// renderer of its own object, one frame per `timeChange` seconds of scaled
// game time, once or in a loop.
//
// Timing, for n frames of step length T: Play shows frame 0 at once; a step
// needs strictly more than T gathered (the surplus carries over, at most one
// step per frame, so a long frame is caught up one step per frame); the k-th
// step shows frame (k - 1) mod n and only then counts on. Frame 0 thus stays
// two steps at the start of a run and one step in every later pass of a
// loop. A one-shot run stops once the counter reaches n, on the last frame.
// Time scale 0 gathers nothing, so nothing steps; an inactive object takes
// no steps and keeps its state.
//
// The image and the sprite renderer are looked up in Start; a Play before
// that shows nothing (it still sets the counter and the playing flag), and
// autoPlay then restarts the run from frame 0. UpdateSprite on an empty
// list does nothing, so Stop's counter of -1 never indexes.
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

  // Restarts from frame 0 and shows it.
  void Play();
  // Stops on the last frame and shows it; the gathered time is kept.
  void Stop();
  // Shows the sprite at `index` modulo the list length on the image and the
  // sprite renderer that were found; nothing with an empty list or a
  // negative index. Play state, counter and gathered time stay.
  void UpdateSprite(int index);

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  int frameCount() const { return static_cast<int>(spriteList.size()); }
};
