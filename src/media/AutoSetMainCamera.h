#pragma once
// AutoSetMainCamera: points a video player at the scene's main camera when
// the object is created; without a video player it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

class AutoSetMainCamera : public engine::Component {
  ENGINE_COMPONENT(AutoSetMainCamera)

 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;

  void Awake() override {
    if (videoPlayer) videoPlayer->targetCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  }
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(videoPlayer); }
};
