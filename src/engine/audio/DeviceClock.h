#pragma once
// DeviceClock: where the output device is in the mixed stream, between the
// callbacks that feed it. SDL reports no playback position, so each callback
// is stamped with the monotonic time and the mixer's frame count before it
// mixes. Between callbacks the position is the last count plus the real time
// since; to keep that smooth when callbacks come in uneven bursts, a
// least-squares line through the recent (stamp, count) pairs is used instead
// while it stays within the snap distance of the plain estimate. When a
// callback lands further than that from the line (a stall, a device change),
// the history restarts from it: the clock snaps back to the sample count.
// The snap distance is kSnapSeconds beyond half a device buffer: callbacks
// that come in bursts put the plain estimate up to half a buffer either side
// of the line, and that is not drift.
//
// Not thread-safe by itself: the mixer guards it with its lock.
#include <array>
#include <cstdint>

namespace engine::audio {

class DeviceClock {
 public:
  static constexpr double kSnapSeconds = 0.004;
  static constexpr int kHistory = 32;
  // Fewer pairs than this give too short a line to trust.
  static constexpr int kMinFitPoints = 4;

  void Reset(int sampleRate, int bufferFrames);
  // Audio thread: a callback at `stampSeconds` is about to mix from `frameCount`.
  void OnCallback(double stampSeconds, int64_t frameCount);
  bool started() const { return count_ > 0; }
  // The (fractional) frame the device is taking at `nowSeconds`.
  double FrameAt(double nowSeconds) const;
  double snapFrames() const { return snapFrames_; }

 private:
  double Raw(double nowSeconds) const;
  double Fit(double nowSeconds) const;

  struct Point {
    double stamp;
    double frame;
  };
  int sampleRate_ = 48000;
  int bufferFrames_ = 512;
  double snapFrames_ = 0;
  std::array<Point, kHistory> points_{};
  int count_ = 0;  // pairs held
  int next_ = 0;   // ring write index
  // Fitted line frame = a + b * (stamp - origin), refreshed on each callback.
  double origin_ = 0, a_ = 0, b_ = 0;
  bool fitValid_ = false;
};

}  // namespace engine::audio
