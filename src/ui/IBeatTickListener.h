#pragma once
// IBeatTickListener: something that reacts once per beat of a beat clock
// (BPMTick and the music clock derived from it). Components implement it
// beside engine::Component; a clock finds it on a listed object with
// GetComponent<IBeatTickListener>().
class IBeatTickListener {
 public:
  virtual ~IBeatTickListener() = default;
  // One beat; `bpm` is the clock's current beats per minute.
  virtual void Tick(int bpm) = 0;
};
