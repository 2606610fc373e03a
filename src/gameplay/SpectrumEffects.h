#pragma once
// SpectrumEffects: a row of bars that dance to the playing music. Once
// before its first frame it finds the scene's analyser (an
// engine::BeatDetector) and listens to it: each beat writes the debug line
// "Beat!!!", and each frame's band values move bar i a fifth of the way from
// its vertical local scale to band i times `height`, while its other two
// scales are set to `width`. A run of constant values thus closes the gap
// as 0.8 to the power of the number of frames; no event comes while the
// analyser's source is paused, so the bars rest.
//
// Configuration errors never fail the frame; each warns once per object:
// a scene without an analyser (the bars stay as they are), and more bands
// than bars (the bands without a bar are ignored). Bars without a band keep
// their scale. The frame's handler allocates nothing.
#include <vector>

#include "engine/audio/BeatDetector.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

class SpectrumEffects : public engine::Component {
  ENGINE_COMPONENT(SpectrumEffects)

 public:
  static constexpr float kFollowShare = 0.2f;
  static constexpr const char* kBeatLine = "Beat!!!";

  std::vector<engine::Ref<engine::GameObject>> cubeList;  // bar i shows band i
  float height = 0;  // band value to vertical scale
  float width = 0;   // horizontal and depth scale of every bar

  SpectrumEffects() = default;
  // A copy takes the bars and scales; it finds and listens to the analyser itself.
  SpectrumEffects(const SpectrumEffects& other)
      : Component(other), cubeList(other.cubeList), height(other.height), width(other.width) {}

  void RemapReferences(const engine::CloneMap& map) override {
    for (auto& bar : cubeList) map.Remap(bar);
  }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBeat();
  void OnSpectrum(const std::vector<float>& bands);

  engine::Subscription beatListener_;
  engine::Subscription spectrumListener_;
  bool warnedExtraBands_ = false;
};
