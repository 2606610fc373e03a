#pragma once
// AudioSessionSetter: the place to configure the device's audio session.
// This platform has none to set up, so it does nothing, and nothing calls it.
#include "engine/core/Component.h"

class AudioSessionSetter : public engine::Component {
  ENGINE_COMPONENT(AudioSessionSetter)

 public:
  static void SetAudioSession() {}
};
