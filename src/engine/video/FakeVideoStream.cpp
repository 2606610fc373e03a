/*
 * Acts out loading, seeking and playback with frame counters instead of a decoder. Preload and
 * Seek arm a counter, and Update counts it down, raises the event and then lets the time run.
 */
#include "engine/video/FakeVideoStream.h"

#include <algorithm>
#include <sstream>

#include "engine/time/Time.h"

namespace engine {

void FakeVideoStream::SetLate(int frames) {
  outcome_ = Outcome::Ready;
  // At least 1, because Update fires only when a positive count reaches zero; a 0 would never
  // fire.
  outcomeFrames_ = std::max(1, frames);
}

void FakeVideoStream::SetFailing(std::string message, int frames) {
  outcome_ = Outcome::Fail;
  outcomeFrames_ = std::max(1, frames);
  failMessage_ = std::move(message);
}

void FakeVideoStream::SetNeverReady() { outcome_ = Outcome::Never; }

void FakeVideoStream::Preload(const std::string& address) {
  url = address;
  calls.push_back("Preload " + address);
  ready_ = false;
  playing_ = false;
  time_ = 0;
  framesToSeek_ = -1;
  // The delay is fixed here, but whether it ends in ready or loadError is read from outcome_ when
  // it runs out.
  framesToOutcome_ = outcome_ == Outcome::Never ? -1 : outcomeFrames_;
}

void FakeVideoStream::Play() {
  calls.push_back("Play");
  playing_ = true;
}

void FakeVideoStream::Pause() {
  calls.push_back("Pause");
  playing_ = false;
}

void FakeVideoStream::Seek(double seconds) {
  std::ostringstream text;
  text << "Seek " << seconds;
  calls.push_back(text.str());
  time_ = std::clamp(seconds, 0.0, fakeLength);
  framesToSeek_ = std::max(1, seekFrames);
}

void FakeVideoStream::Update() {
  Ref<FakeVideoStream> self(this);
  if (framesToOutcome_ > 0 && --framesToOutcome_ == 0) {
    framesToOutcome_ = -1;
    if (outcome_ == Outcome::Fail) {
      loadError.Invoke(failMessage_);
    } else {
      ready_ = true;
      ready.Invoke();
    }
    // A listener may have destroyed this stream, so no member may be read before this test.
    if (!self) return;
  }
  // A stream that became ready above goes on in the same frame, so a waiting seek of one frame
  // lands at once.
  if (!ready_) return;
  if (framesToSeek_ > 0) {  // the time holds at the target until the seek has landed
    if (--framesToSeek_ == 0) {
      framesToSeek_ = -1;
      seekCompleted.Invoke();
    }
    return;
  }
  if (playing_) {
    time_ = std::min(fakeLength, time_ + double(Time::deltaTime()) * speed_);
    if (time_ >= fakeLength) playing_ = false;
  }
}

}  // namespace engine
