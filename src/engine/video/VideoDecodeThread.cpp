/*
 * Decodes a video on a worker thread and hands finished pictures to the main thread through a
 * queue guarded by one mutex. Run opens the file, then loops: it takes a pending seek, decodes a
 * frame and passes it to Push or, at the end, to PushEnd. The main thread takes frames out with
 * Drain and returns their buffers with Recycle. Seeking, decoding and converting happen outside
 * the lock, and the serials sort out what became stale meanwhile.
 */
#include "engine/video/VideoDecodeThread.h"

#include <utility>

namespace engine {
namespace {

// Frames decoded ahead of the clock; enough to ride out a slow frame without
// holding much memory for large videos.
constexpr size_t kQueueCapacity = 4;
// Timestamps are compared with this slack, so a frame due exactly at the
// clock is not missed through rounding.
constexpr double kTimeSlack = 1e-3;

}  // namespace

VideoDecodeThread::VideoDecodeThread(std::string path, uint64_t serial, double startTime, bool looping,
                                     bool skipOnDrop)
    : latestSerial_(serial), looping_(looping), skipOnDrop_(skipOnDrop) {
  // Room for every buffer Recycle keeps, so handing one back never grows the list.
  spare_.reserve(kQueueCapacity + 2);
  // Started last, because Run reads the other members from the new thread at once.
  thread_ = std::thread([this, path = std::move(path), startTime] { Run(path, startTime); });
}

VideoDecodeThread::~VideoDecodeThread() {
  {
    // Set under the lock, so the worker cannot miss the wake-up between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

VideoDecodeThread::Phase VideoDecodeThread::phase() const {
  std::lock_guard lock(mutex_);
  return phase_;
}

VideoInfo VideoDecodeThread::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

std::string VideoDecodeThread::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

// Only the newest request counts: a second seek overwrites one the worker has not taken yet. The
// serial changes here and not when the worker takes the request, so Push refuses the old
// position's frames from this moment.
void VideoDecodeThread::Seek(uint64_t serial, double target) {
  {
    std::lock_guard lock(mutex_);
    seekRequested_ = true;
    latestSerial_ = serial;
    seekTarget_ = target;
  }
  changed_.notify_all();
}

void VideoDecodeThread::SetLooping(bool looping) {
  std::lock_guard lock(mutex_);
  looping_ = looping;
}

void VideoDecodeThread::SetSkipOnDrop(bool skip) {
  std::lock_guard lock(mutex_);
  skipOnDrop_ = skip;
}

void VideoDecodeThread::PublishClock(uint64_t serial, int loop, double time) {
  std::lock_guard lock(mutex_);
  clockSerial_ = serial;
  clockLoop_ = loop;
  clockTime_ = time;
}

// `step` must not call this object's locking methods, such as Recycle, since the mutex is already
// held; callers collect frames and recycle them afterwards. It may run several times, so it has to
// keep its findings between tries.
bool VideoDecodeThread::Drain(const std::function<bool(Queue&, Phase)>& step, bool wait,
                              std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(mutex_);
  for (;;) {
    size_t before = queue_.size();
    bool done = step(queue_, phase_);
    if (queue_.size() < before) changed_.notify_all();  // room for the worker
    if (done) return true;
    if (!wait) return false;
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
      return step(queue_, phase_);
    }
  }
}

void VideoDecodeThread::Recycle(std::vector<uint8_t>&& buffer) {
  if (buffer.empty()) return;
  std::lock_guard lock(mutex_);
  if (spare_.size() < kQueueCapacity + 2) spare_.push_back(std::move(buffer));
}

void VideoDecodeThread::Fail(const std::string& message) {
  {
    std::lock_guard lock(mutex_);
    phase_ = Phase::Failed;
    error_ = message;
  }
  changed_.notify_all();
}

void VideoDecodeThread::Push(VideoDecoder& decoder, const DecodedFrame& frame, uint64_t serial, int loop,
                             bool droppable) {
  std::vector<uint8_t> buffer;
  {
    std::lock_guard lock(mutex_);
    if (serial != latestSerial_) return;  // a newer seek is waiting
    // With frames of 0.04 s and the clock at 1.05, the frame at 1.00 ends at 1.04 <= 1.049 and is
    // dropped; with the clock at 1.04 it is kept. The serial test stops a clock from before a seek
    // from dropping frames of the new position.
    if (droppable && skipOnDrop_ && serial == clockSerial_ &&
        (loop < clockLoop_ || (loop == clockLoop_ && frame.pts + frameDuration_ <= clockTime_ - kTimeSlack)))
      return;
    if (!spare_.empty()) {
      buffer = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  const VideoInfo& info = decoder.info();
  buffer.resize(size_t(info.width) * info.height * 4);
  if (!decoder.Convert(frame, buffer)) {
    Recycle(std::move(buffer));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // Checked again because a seek may have come in during the conversion, which ran without the
    // lock.
    if (serial != latestSerial_) {
      spare_.push_back(std::move(buffer));
      return;
    }
    queue_.push_back(VideoFrame{serial, loop, frame.pts, false, false, std::move(buffer)});
  }
  changed_.notify_all();
}

void VideoDecodeThread::PushEnd(uint64_t serial, int loop, bool continues) {
  {
    std::lock_guard lock(mutex_);
    if (serial != latestSerial_) return;
    queue_.push_back(VideoFrame{serial, loop, 0, true, continues, {}});
  }
  changed_.notify_all();
}

void VideoDecodeThread::Run(std::string path, double startTime) {
  std::string error;
  std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(path, error);
  uint64_t serial;
  {
    std::lock_guard lock(mutex_);
    if (!decoder) {
      phase_ = Phase::Failed;
      error_ = error;
    } else {
      phase_ = Phase::Open;
      info_ = decoder->info();
      frameDuration_ = 1.0 / info_.frameRate;
    }
    serial = latestSerial_;
  }
  changed_.notify_all();
  if (!decoder) return;

  int loop = 0;
  double target = startTime;
  bool needSeek = startTime > 0;  // a freshly opened file already starts at 0
  bool landing = true;            // looking for the frame on screen at `target`
  bool atEnd = false;
  DecodedFrame frame, candidate;

  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // A seek wakes the worker even when the queue is full or the file has ended. Landing can
      // queue two entries in one round, so the queue can pass its capacity.
      changed_.wait(lock, [&] { return stop_ || seekRequested_ || (!atEnd && queue_.size() < kQueueCapacity); });
      if (stop_) return;
      if (seekRequested_) {
        seekRequested_ = false;
        serial = latestSerial_;
        target = seekTarget_;
        loop = 0;
        needSeek = true;
        landing = true;
        atEnd = false;
        candidate.Clear();
      }
    }
    if (needSeek) {
      needSeek = false;
      if (!decoder->Seek(target, error)) {
        Fail(error);
        return;
      }
    }
    switch (decoder->Next(frame, error)) {
      case VideoDecoder::Result::Error:
        Fail(error);
        return;
      case VideoDecoder::Result::Frame:
        if (!landing) {
          Push(*decoder, frame, serial, loop, true);
        } else if (frame.pts <= target + kTimeSlack) {
          // Example: target 1.00 at 25 frames per second, key frame at 0.80. The frames from 0.80
          // to 1.00 replace each other as candidate; 1.04 is past the target, so 1.00 and then
          // 1.04 are queued.
          candidate = std::move(frame);
        } else {
          landing = false;
          if (!candidate.empty()) Push(*decoder, candidate, serial, loop, false);
          candidate.Clear();
          Push(*decoder, frame, serial, loop, false);
        }
        break;
      case VideoDecoder::Result::End: {
        // No frame came after the target, so the last one is the picture to show.
        if (landing && !candidate.empty()) Push(*decoder, candidate, serial, loop, false);
        candidate.Clear();
        landing = false;
        bool looping;
        {
          std::lock_guard lock(mutex_);
          // Read once, so the end marker and the worker's next move agree even if the setting
          // changes meanwhile.
          looping = looping_;
        }
        PushEnd(serial, loop, looping);
        if (looping) {
          ++loop;
          target = 0;
          needSeek = true;
          landing = true;
        } else {
          atEnd = true;
        }
        break;
      }
    }
  }
}

}  // namespace engine
