#pragma once
// VideoDecodeThread: opens a video and decodes it on a worker thread, a few
// frames ahead of the player's clock, into a small queue of RGBA frames.
//
// - Every frame carries the serial of the seek that produced it and the loop
//   it belongs to; the player ignores frames of an older serial, so a seek
//   never shows a stale picture.
// - After a seek (and at the start), the worker decodes up to the target
//   without converting and queues the frame on screen at the target (the last
//   one at or before it), then the frames after it.
// - At the end of the file it queues an end marker; when looping it goes on
//   from the start as the next loop, so the loop point has no gap, otherwise
//   it waits for a seek.
// - With skip-on-drop it does not convert frames that the published clock has
//   already passed, so a slow machine spends no time on pictures never shown.
// - Conversion to RGBA happens here, off the main thread, which then only
//   copies the chosen frame into its texture.
// Main-thread methods are safe to call at any time; the destructor stops and
// joins the worker.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RingQueue.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

struct VideoFrame {
  uint64_t serial = 0;
  int loop = 0;
  double pts = 0;
  bool endOfStream = false;  // end marker: no picture
  bool continues = false;    // end marker: the worker goes on with the next loop
  std::vector<uint8_t> rgba;
};

class VideoDecodeThread {
 public:
  enum class Phase { Opening, Open, Failed };
  // Filled by the worker and drained every frame: a ring, which allocates
  // nothing once warm.
  using Queue = RingQueue<VideoFrame>;

  VideoDecodeThread(std::string path, uint64_t serial, double startTime, bool looping, bool skipOnDrop);
  ~VideoDecodeThread();
  VideoDecodeThread(const VideoDecodeThread&) = delete;
  VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

  Phase phase() const;
  VideoInfo info() const;
  std::string error() const;

  // Starts over at `target` seconds as loop 0 of `serial`.
  void Seek(uint64_t serial, double target);
  void SetLooping(bool looping);
  void SetSkipOnDrop(bool skip);
  // Where the player's clock is, for dropping late frames.
  void PublishClock(uint64_t serial, int loop, double time);

  // Runs `step` on the queue under the lock until it returns true. When
  // `wait`, waits for the worker between tries, at most `timeout` in all;
  // returns false on a time-out (or when it did not wait and `step` was not done).
  bool Drain(const std::function<bool(Queue&, Phase)>& step, bool wait, std::chrono::milliseconds timeout);
  // Gives a frame's pixel buffer back for reuse.
  void Recycle(std::vector<uint8_t>&& buffer);

 private:
  void Run(std::string path, double startTime);
  void Fail(const std::string& message);
  // Converts and queues a frame; `droppable` frames behind the clock are skipped.
  void Push(VideoDecoder& decoder, const DecodedFrame& frame, uint64_t serial, int loop, bool droppable);
  void PushEnd(uint64_t serial, int loop, bool continues);

  mutable std::mutex mutex_;
  std::condition_variable changed_;  // both ways: requests in, frames out
  Phase phase_ = Phase::Opening;
  VideoInfo info_;
  std::string error_;
  double frameDuration_ = 0;
  bool stop_ = false;
  bool seekRequested_ = false;
  uint64_t latestSerial_;
  double seekTarget_ = 0;
  bool looping_;
  bool skipOnDrop_;
  uint64_t clockSerial_ = 0;
  int clockLoop_ = 0;
  double clockTime_ = -1;
  Queue queue_;
  std::vector<std::vector<uint8_t>> spare_;
  std::thread thread_;
};

}  // namespace engine
