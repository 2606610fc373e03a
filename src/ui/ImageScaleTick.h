#pragma once
// ImageScaleTick: pulses its object's scale on every beat. Each Tick snaps
// the scale to rest, tweens it to `scale` over `time` seconds and, when that
// tween completes, back to rest over `time` again: a pulse of 2 x `time`,
// whatever the bpm. The depth factor is 0 throughout, rest and peak alike
// (the pulse is for flat UI elements and sprites).
//
// A tick does not stop the tweens of earlier ticks: with beats faster than
// a pulse the new tick snaps to rest and its tweens run alongside the
// unfinished ones, whose completion still starts their own return.
//
// The component does not register itself: a beat clock ticks it while its
// object is in the clock's list (BPMTick::Add) and active.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/IBeatTickListener.h"

class ImageScaleTick : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(ImageScaleTick)

 public:
  engine::Vec2 scale{1, 1};  // width and height factors at the peak of a pulse
  float time = 0.5f;         // seconds of each half of a pulse
  engine::Vec2 restScale;    // the object's local scale when the component was created

  void Tick(int bpm) override;
  // The return half of a pulse: to rest over `time`.
  void ScaleBack();

  void Awake() override;
};
