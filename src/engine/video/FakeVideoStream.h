#pragma once
// FakeVideoStream: a VideoStream for tests, with no picture. Each Preload
// plays out the configured outcome, counted in frames of this component's
// Update:
//   SetReady()          ready on the first frame after Preload (the default);
//   SetLate(n)          ready n frames after Preload;
//   SetFailing(msg, n)  loadError(msg) n frames after Preload, never ready;
//   SetNeverReady()     neither, ever (a stream that hangs).
// Once ready, its time runs with scaled time times the playback speed while
// playing, up to `fakeLength`, where it stops. A seek lands `seekFrames`
// frames later (counted once ready) with seekCompleted. Every call is
// recorded in `calls` ("Preload <url>", "Play", "Pause", "Seek <seconds>").
#include <string>
#include <vector>

#include "engine/video/VideoStream.h"

namespace engine {

class FakeVideoStream final : public VideoStream {
  ENGINE_COMPONENT(FakeVideoStream)

 public:
  void SetReady() { SetLate(1); }
  void SetLate(int frames);
  void SetFailing(std::string message, int frames = 1);
  void SetNeverReady();

  double fakeLength = 10;
  int seekFrames = 1;
  std::vector<std::string> calls;

  using VideoStream::Preload;
  void Preload(const std::string& address) override;
  void Play() override;
  void Pause() override;
  void Seek(double seconds) override;
  double time() const override { return time_; }
  double length() const override { return ready_ ? fakeLength : 0; }
  bool isReady() const override { return ready_; }
  bool isPlaying() const override { return ready_ && playing_; }
  float playbackSpeed() const override { return speed_; }
  void set_playbackSpeed(float speed) override { speed_ = speed > 0 ? speed : 0; }

  void Update() override;

 private:
  enum class Outcome { Ready, Fail, Never };
  Outcome outcome_ = Outcome::Ready;
  int outcomeFrames_ = 1;
  std::string failMessage_;

  int framesToOutcome_ = -1;  // -1: nothing pending
  int framesToSeek_ = -1;
  bool ready_ = false;
  bool playing_ = false;
  double time_ = 0;
  float speed_ = 1;
};

}  // namespace engine
