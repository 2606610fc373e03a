#pragma once
// MixerCore: the voices and the mixing, shared between the main thread,
// which starts, changes and reads voices, and the sink that pulls mixed
// frames (SDL's audio thread, or the headless sink on the main thread).
// One mutex guards all of it. The audio thread holds it only while it mixes
// a buffer; it never allocates, never frees a clip (finished voices are
// taken away on the main thread) and never calls game code. A voice of a
// streamed clip decodes the next window of it inside the block that needs
// it (into the window its reader allocated when the voice started).
//
// The music clock. Headless, a voice's position is exact: the sink mixes as
// the virtual clock advances, so the position read is the one mixed. With a
// device, the position is estimated from the voice's place at the start of
// the last block it mixed, plus the frames the device has taken since (see
// DeviceClock) times the voice's rate, minus the device buffer (what has
// been mixed but not yet heard). Reads are then clamped: never below the
// last value read (never backwards while playing), never below the seek
// target, never past what has been mixed. Right after a start, seek or
// resume, before a block has been mixed from there, the read is the target
// itself, not an interpolation from the old place.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/DeviceClock.h"
#include "engine/audio/MixerFormat.h"
#include "engine/audio/MixerVoice.h"
#include "engine/audio/OutputRing.h"

namespace engine {
class AudioClip;
}

namespace engine::audio {

using VoiceId = uint32_t;
using TapId = uint32_t;

struct VoiceSettings {
  std::shared_ptr<const AudioClip> clip;
  double startFrame = 0;  // clip frame to start from
  float gain = 1;
  float pitch = 1;
  int group = 0;
  bool loop = false;
  int64_t loopStart = 0;  // clip frames
  int64_t loopEnd = -1;   // -1: the clip's end
  int64_t startAt = -1;   // output frame to start at; -1: with the next block
  int64_t endAt = -1;     // output frame to end at; -1: none
  TapId tap = 0;          // output record to add to; 0: none
};

struct VoiceStatus {
  bool exists = false;
  bool playing = false;  // started or scheduled; not paused, not finished
  bool paused = false;
  double position = 0;  // clip frame: the music clock (see above)
};

class MixerCore {
 public:
  static constexpr int kMaxBlockFrames = 1024;
  // More voices than this at once are refused (Start returns 0), so a burst
  // of one-shots cannot grow the mix without bound.
  static constexpr size_t kMaxVoices = 256;

  MixerCore();
  ~MixerCore();

  // --- sink side --------------------------------------------------------------
  // Mixes `frames` stereo frames into `out` (overwriting it). `stampSeconds`
  // is the monotonic time of a device callback (ignored headless).
  void Render(float* out, int frames, double stampSeconds);
  // Headless: positions are the mixed ones. Device: estimated from callback
  // stamps, `bufferFrames` behind what has been mixed.
  void UseHeadlessClock();
  void UseDeviceClock(int bufferFrames);
  int64_t mixedFrames() const;
  // Seconds since the epoch of the steady clock used for callback stamps.
  static double Now();

  // --- voices (main thread) ---------------------------------------------------
  // 0 when the clip is empty or kMaxVoices are playing.
  VoiceId Start(const VoiceSettings& settings);
  void Stop(VoiceId id);
  void StopTap(TapId tap);
  // Whether any voice recording into `tap` (a source's own voice or its
  // one-shots) is still sounding: not finished and not paused.
  bool TapSounding(TapId tap) const;
  void SetPaused(VoiceId id, bool paused);
  void Seek(VoiceId id, double clipFrame);
  void SetGain(VoiceId id, float gain);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop, int64_t loopStart, int64_t loopEnd);
  void SetGroup(VoiceId id, int group);
  void SetEndAt(VoiceId id, int64_t outputFrame);
  void Fade(VoiceId id, float target, double seconds, bool stopWhenDone);
  VoiceStatus Query(VoiceId id);
  // Takes finished voices out; their clips are released by the caller,
  // outside the lock.
  void TakeFinished(std::vector<std::shared_ptr<const AudioClip>>* released);

  // Linear gain of each group (the product along its chain to the master).
  void SetGroupGains(std::span<const float> gains);

  // --- output records ---------------------------------------------------------
  TapId CreateTap();
  void ReleaseTap(TapId tap);
  // The last `count` frames (at most OutputRing::kFrames) of `channel`.
  bool ReadTap(TapId tap, float* out, int count, int channel) const;
  bool ReadMix(float* out, int count, int channel) const;

 private:
  struct Tap {
    TapId id;
    OutputRing ring;
  };
  MixerVoice* Find(VoiceId id);
  Tap* FindTap(TapId id) const;
  double ClockPosition(MixerVoice& v);
  void RenderBlock(float* out, int frames);

  mutable std::mutex mutex_;
  std::vector<MixerVoice> voices_;
  std::vector<float> groupGains_{1.0f};
  std::vector<std::unique_ptr<Tap>> taps_;
  OutputRing mix_;
  int64_t mixed_ = 0;
  VoiceId nextVoice_ = 1;
  TapId nextTap_ = 1;
  bool deviceClock_ = false;
  int latencyFrames_ = 0;
  DeviceClock clock_;
};

}  // namespace engine::audio
