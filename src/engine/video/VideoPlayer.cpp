/*
 * Plays a video into a texture by moving a clock and showing the decoded frames that are due.
 * Prepare starts a decode thread, and each Advance then reads the file's info, lands on the first
 * picture, shows due frames, handles the end and publishes the clock, in that order. Every restart
 * takes a new serial_, by which frames from before it are recognised and discarded. Listeners may
 * stop, seek or destroy the player, so after raising an event the step checks that it may go on
 * and otherwise returns Halt.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/video/VideoDecodeThread.h"
#include "engine/video/VideoPath.h"
#include "engine/video/VideoPlayerService.h"

namespace engine {
namespace {

// A frame is due when the clock is within this of its timestamp.
constexpr double kTimeSlack = 1e-3;
// Headless runs wait at most this long for the decoder in one step, so a
// stuck decoder cannot hang a test.
constexpr std::chrono::milliseconds kDecoderWait{5000};

}  // namespace

// The texture exists from the start at 0 by 0; ReadInfo later resizes this same object instead of
// replacing it.
VideoPlayer::VideoPlayer() : texture_(std::make_shared<Texture2D>(0, 0)) {}

// Copies the settings but no playback state: the copy has no decoder, starts at time 0 and gets
// its own texture, so two players never draw into the same one.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      waitForFirstFrame(other.waitForFirstFrame),
      sendFrameReadyEvents(other.sendFrameReadyEvents),
      timeSource(other.timeSource),
      targetCamera(other.targetCamera),
      url_(other.url_),
      looping_(other.looping_),
      skipOnDrop_(other.skipOnDrop_),
      speed_(other.speed_),
      texture_(std::make_shared<Texture2D>(0, 0)) {}

// Defined here, where VideoDecodeThread is a complete type, as destroying decoder_ requires.
VideoPlayer::~VideoPlayer() = default;

// ---------------------------------------------------------------- settings

void VideoPlayer::set_url(std::string url) {
  // Setting the same url again leaves playback running.
  if (url == url_) return;
  Stop();
  url_ = std::move(url);
  info_ = {};
  infoKnown_ = false;
}

void VideoPlayer::set_isLooping(bool looping) {
  looping_ = looping;
  if (decoder_) decoder_->SetLooping(looping);
}

void VideoPlayer::set_skipOnDrop(bool skip) {
  skipOnDrop_ = skip;
  if (decoder_) decoder_->SetSkipOnDrop(skip);
}

// Negative values and NaN become 0, which holds the clock still while playing.
void VideoPlayer::set_playbackSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

// ---------------------------------------------------------------- control

void VideoPlayer::Prepare() {
  // Does nothing while a decoder exists or an error waits to be reported, so Play and Pause can
  // call it freely.
  if (decoder_ || !pendingError_.empty()) return;
  std::string path, error;
  if (!ToLocalVideoPath(url_, path, error)) {
    // Kept for the next Advance, so errorReceived is raised from the frame step and not from
    // inside the caller's Play or Prepare.
    pendingError_ = error;
    return;
  }
  ++serial_;
  loop_ = 0;
  prepared_ = false;
  infoKnown_ = false;
  landingPending_ = true;
  // A time set before preparing still owes a seekCompleted, so this first landing counts as a seek
  // and holds the clock.
  seekLanding_ = raiseSeekCompleted_;
  endAtFront_ = false;
  shownLoop_ = -1;
  lateLogged_ = false;
  decoder_ = std::make_unique<VideoDecodeThread>(path, serial_, time_, looping_, skipOnDrop_);
}

void VideoPlayer::Play() {
  Prepare();
  // Playing again after the end starts from 0; this restart raises no seekCompleted.
  if (atEnd_) {
    atEnd_ = false;
    RestartAt(0, false);
  }
  if (!playing_) {
    playing_ = true;
    startedRaised_ = false;
  }
}

// Prepares too, so pausing an idle player loads and shows its first picture.
void VideoPlayer::Pause() {
  Prepare();
  playing_ = false;
}

// serial_ is left alone, so a later Prepare never reuses an old number.
void VideoPlayer::Stop() {
  ReleaseDecoder();
  pendingError_.clear();
  prepared_ = false;
  playing_ = false;
  atEnd_ = false;
  landingPending_ = false;
  raiseSeekCompleted_ = false;
  endAtFront_ = false;
  loop_ = 0;
  time_ = 0;
  shownLoop_ = -1;
  frame_ = -1;
}

void VideoPlayer::set_time(double seconds) {
  // Written as a negation because each comparison with NaN is false.
  if (!(seconds > 0)) seconds = 0;  // also NaN
  // Before the length is known the time is kept as given, and ReadInfo limits it later.
  if (infoKnown_ && info_.length > 0) seconds = std::min(seconds, info_.length);
  atEnd_ = false;
  RestartAt(seconds, true);
}

void VideoPlayer::RestartAt(double seconds, bool raiseSeekCompleted) {
  time_ = seconds;
  loop_ = 0;
  ++serial_;
  endAtFront_ = false;
  shownLoop_ = -1;
  // Combined with the old value, so an internal restart does not cancel the seekCompleted that an
  // earlier set_time still owes.
  raiseSeekCompleted_ = raiseSeekCompleted_ || raiseSeekCompleted;
  // Without a decoder the new time just waits in time_, where Prepare picks it up as the start.
  if (decoder_) {
    landingPending_ = true;
    seekLanding_ = true;
    decoder_->Seek(serial_, seconds);
  }
}

// Joins the worker, so this can block until its current piece of work is done.
void VideoPlayer::ReleaseDecoder() { decoder_.reset(); }

// The state is reset before the event, so a listener can set another url or call Play from it. The
// event comes last because the listener may also destroy the player.
void VideoPlayer::Fail(const std::string& message) {
  ReleaseDecoder();
  prepared_ = false;
  playing_ = false;
  infoKnown_ = false;
  landingPending_ = false;
  raiseSeekCompleted_ = false;
  Log::Error("VideoPlayer " + RedactUrl(url_) + ": " + message);
  errorReceived.Invoke(*this, message);
}

// Tells whether the step may go on after a listener ran: false once the listener stopped the
// player or set its time. Callers test their `self` reference first, since this reads members of a
// player that may be gone.
bool VideoPlayer::StillCurrent(uint64_t serial) const { return decoder_ && serial_ == serial && !landingPending_; }

// With a length of 10 s and the last picture at 9.92, the loop ends at 9.96 at 25 frames per
// second once the end marker is at the front. With an unknown length there is no end until that
// marker shows up.
double VideoPlayer::EndOfLoop() const {
  double end = info_.length > 0 ? info_.length : std::numeric_limits<double>::infinity();
  // The decoder has nothing more for this loop: the last picture's end is the end.
  if (endAtFront_ && shownLoop_ == loop_) end = std::min(end, shownPts_ + 1.0 / info_.frameRate);
  return end;
}

// ---------------------------------------------------------------- frame step

void VideoPlayer::Advance(double delta, bool waitForDecoder) {
  Ref<VideoPlayer> self(this);
  if (!pendingError_.empty()) {
    std::string message = std::move(pendingError_);
    pendingError_.clear();
    Fail(message);
    return;
  }
  if (!decoder_) return;
  if (!infoKnown_ && ReadInfo(waitForDecoder) != Step::Continue) return;

  // After a seek the clock holds until the new picture lands. On a first start it may already run
  // when waitForFirstFrame is off.
  bool clockRuns = playing_ && (!landingPending_ || (!seekLanding_ && !waitForFirstFrame));
  if (clockRuns) time_ += delta * speed_;

  if (landingPending_ && Land(waitForDecoder) != Step::Continue) return;

  if (playing_ && !startedRaised_) {
    // Set before the event, so a listener that calls Play does not cause a second one.
    startedRaised_ = true;
    uint64_t serial = serial_;
    started.Invoke(*this);
    if (!self || !StillCurrent(serial)) return;
  }

  if (ShowDueFrames(waitForDecoder) == Step::Halt) return;
  // Comes after ShowDueFrames, which updates the end marker and last picture that EndOfLoop relies
  // on. The tiny margin absorbs rounding in the summed clock.
  if (playing_ && time_ + 1e-9 >= EndOfLoop() && ReachEnd(waitForDecoder) == Step::Halt) return;
  // Last, so the worker gets the time and loop as they are after a possible loop point.
  decoder_->PublishClock(serial_, loop_, time_);
}

// Uses Drain only to watch the phase; the queue is left untouched.
VideoPlayer::Step VideoPlayer::ReadInfo(bool wait) {
  auto phase = VideoDecodeThread::Phase::Opening;
  decoder_->Drain(
      [&](VideoDecodeThread::Queue&, VideoDecodeThread::Phase p) {
        phase = p;
        return p != VideoDecodeThread::Phase::Opening;
      },
      wait, kDecoderWait);
  if (phase == VideoDecodeThread::Phase::Failed) {
    Fail(decoder_->error());
    return Step::Halt;
  }
  if (phase == VideoDecodeThread::Phase::Opening) return Step::Wait;
  info_ = decoder_->info();
  infoKnown_ = true;
  if (texture_->width() != info_.width || texture_->height() != info_.height)
    texture_->Resize(info_.width, info_.height);
  if (info_.length > 0 && time_ > info_.length) time_ = info_.length;
  return Step::Continue;
}

// Waits for the first entry of the current serial, shows it and raises the events that were held
// for it. Older entries are collected and recycled after the drain, because Recycle takes the lock
// that Drain holds.
VideoPlayer::Step VideoPlayer::Land(bool wait) {
  Ref<VideoPlayer> self(this);
  std::optional<VideoFrame> landed;
  std::vector<VideoFrame> dropped;
  bool noPicture = false;
  auto phase = VideoDecodeThread::Phase::Open;
  bool done = decoder_->Drain(
      [&](VideoDecodeThread::Queue& q, VideoDecodeThread::Phase p) {
        phase = p;
        while (!q.empty() && q.front().serial != serial_) {
          dropped.push_back(std::move(q.front()));
          q.pop_front();
        }
        if (q.empty()) return p == VideoDecodeThread::Phase::Failed;
        // The end marker stays in the queue for ShowDueFrames to find.
        if (q.front().endOfStream) {
          noPicture = true;
        } else {
          landed = std::move(q.front());
          q.pop_front();
        }
        return true;
      },
      wait, kDecoderWait);
  for (auto& f : dropped) decoder_->Recycle(std::move(f.rgba));
  dropped.clear();
  // A picture that arrived before the failure is still shown; ShowDueFrames reports the failure
  // afterwards.
  if (!landed && phase == VideoDecodeThread::Phase::Failed) {
    Fail(decoder_->error());
    return Step::Halt;
  }
  // Having no picture is an error only while preparing. After a later seek the previous picture
  // simply stays.
  if (noPicture && !prepared_) {
    Fail("the video has no pictures");
    return Step::Halt;
  }
  if (!landed && !noPicture) {
    if (wait && !done && !lateLogged_) {
      lateLogged_ = true;
      Log::Warning("VideoPlayer " + RedactUrl(url_) + ": the decoder is late");
    }
    return Step::Wait;
  }

  uint64_t serial = serial_;
  // Cleared before the events, because StillCurrent is false while a landing is pending.
  landingPending_ = false;
  if (landed && ShowFrame(*landed) == Step::Halt) return Step::Halt;
  if (!prepared_) {
    prepared_ = true;
    prepareCompleted.Invoke(*this);
    if (!self || !StillCurrent(serial)) return Step::Halt;
  }
  if (raiseSeekCompleted_) {
    raiseSeekCompleted_ = false;
    seekCompleted.Invoke(*this);
    if (!self || !StillCurrent(serial)) return Step::Halt;
  }
  return Step::Continue;
}

// Takes the newest due frame when skipping is on, otherwise the next one. At 1.00 with 0.92, 0.96,
// 1.00 and 1.04 queued, skipping shows 1.00, drops the two before it and leaves 1.04; without
// skipping only 0.92 is taken.
VideoPlayer::Step VideoPlayer::ShowDueFrames(bool wait) {
  // What the drain finds. The drain's step captures only this and the
  // player (the frames given up go into a list kept across steps, emptied
  // before anything below can run another step): small enough for the
  // step to be held without an allocation every frame.
  struct Found {
    std::optional<VideoFrame> chosen;
    bool restart = false;
    bool endFront = false;
    VideoDecodeThread::Phase phase = VideoDecodeThread::Phase::Open;
  } found;
  dropped_.clear();
  bool done = decoder_->Drain(
      [&found, this](VideoDecodeThread::Queue& q, VideoDecodeThread::Phase p) {
        found.phase = p;
        while (!q.empty()) {
          VideoFrame& f = q.front();
          if (f.serial != serial_ || f.loop < loop_) {
            // An end this clock has looped past, after which the decoder
            // stopped (looping was off then): it must start over.
            if (f.serial == serial_ && f.endOfStream && !f.continues) found.restart = true;
            dropped_.push_back(std::move(f));
            q.pop_front();
            continue;
          }
          if (f.endOfStream || f.loop > loop_ || f.pts > time_ + kTimeSlack) break;
          if (found.chosen && !skipOnDrop_) break;
          if (found.chosen) dropped_.push_back(std::move(*found.chosen));
          found.chosen = std::move(f);
          q.pop_front();
        }
        found.endFront = !q.empty() && q.front().endOfStream && q.front().loop == loop_;
        // An entry left at the front proves that nothing further is due. An empty queue means a
        // due frame may still be coming, so a waiting caller tries again.
        return !q.empty() || found.restart || p == VideoDecodeThread::Phase::Failed;
      },
      wait, kDecoderWait);
  for (auto& f : dropped_) decoder_->Recycle(std::move(f.rgba));
  dropped_.clear();
  if (found.phase == VideoDecodeThread::Phase::Failed) {
    Fail(decoder_->error());
    return Step::Halt;
  }
  if (found.restart) {
    // Looping was switched on after the worker had stopped at the end, so it is sent to the
    // current time. The step halts because a landing is now pending.
    RestartAt(time_, false);
    return Step::Halt;
  }
  if (wait && !done && !lateLogged_) {
    lateLogged_ = true;
    Log::Warning("VideoPlayer " + RedactUrl(url_) + ": the decoder is late");
  }
  endAtFront_ = found.endFront;
  if (found.chosen && ShowFrame(*found.chosen) == Step::Halt) return Step::Halt;
  // Without skipping, the clock may run at most one frame ahead of the picture.
  if (!skipOnDrop_ && !endAtFront_ && shownLoop_ == loop_)
    time_ = std::min(time_, shownPts_ + 1.0 / info_.frameRate);
  return Step::Continue;
}

VideoPlayer::Step VideoPlayer::ReachEnd(bool wait) {
  Ref<VideoPlayer> self(this);
  double end = EndOfLoop();
  // Remembered before the event, as a listener may change the setting.
  bool looped = looping_;
  if (looped) {
    // Carries the overshoot into the next loop: 10.03 with an end of 10.00 continues at 0.03. The
    // max covers a clock that reached the end only through the rounding margin.
    time_ = std::max(0.0, time_ - end);
    ++loop_;
    endAtFront_ = false;
  } else {
    time_ = end;
    playing_ = false;
    atEnd_ = true;
  }
  uint64_t serial = serial_;
  int loop = loop_;
  loopPointReached.Invoke(*this);
  if (!self || !StillCurrent(serial) || loop != loop_) return Step::Halt;
  // Shows the new loop's first due frame in the same step, so the loop point causes no extra
  // delay.
  return looped ? ShowDueFrames(wait) : Step::Continue;
}

// Copies the picture and gives its buffer back, so `f` has no pixels left for the caller. decoder_
// must still exist here.
VideoPlayer::Step VideoPlayer::ShowFrame(VideoFrame& f) {
  auto pixels = texture_->mutablePixels();
  if (pixels.size() == f.rgba.size()) {
    std::memcpy(pixels.data(), f.rgba.data(), pixels.size());
    texture_->Apply();
  }
  shownPts_ = f.pts;
  shownLoop_ = f.loop;
  // Rounded, since 0.4 s at 25 frames per second may come out just under 10. The limit below keeps
  // the number under a known frame count.
  frame_ = std::max<int64_t>(0, std::llround(f.pts * info_.frameRate));
  if (info_.frameCount > 0) frame_ = std::min(frame_, info_.frameCount - 1);
  decoder_->Recycle(std::move(f.rgba));
  if (!sendFrameReadyEvents) return Step::Continue;
  Ref<VideoPlayer> self(this);
  uint64_t serial = serial_;
  frameReady.Invoke(*this, frame_);
  return self && StillCurrent(serial) ? Step::Continue : Step::Halt;
}

// ---------------------------------------------------------------- hooks

void VideoPlayer::Start() {
  // An empty url is left alone, because Play would report it as an error.
  if (playOnAwake && !url_.empty()) Play();
}

void VideoPlayer::OnEnable() { world()->Service<VideoPlayerService>().Add(*this); }

void VideoPlayer::OnDisable() {
  if (auto* service = world()->FindService<VideoPlayerService>()) service->Remove(*this);
}

// Ends the worker as soon as the component is destroyed, without waiting for the destructor.
void VideoPlayer::OnDestroy() { ReleaseDecoder(); }

}  // namespace engine
