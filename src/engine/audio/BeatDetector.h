#pragma once
// BeatDetector: listens to the clip an AudioSource is playing and raises an
// event at each onset (a beat) and, once per frame, the band magnitudes of
// what is being heard.
//
// Once per frame, while the source plays, it reads the clip's own samples
// (through a reader of its own, so a streamed clip works the same)
// (by default the channels averaged; `channel` First takes the first one
// alone) up to the source's play position and looks at them in windows of
// twice `spectrumSize` frames, or, while that is 0 (the default), of
// `WindowFramesFor(clip)` frames (the power of two nearest above 20 ms of
// the clip's frequency: 1024 at 44.1 and 48 kHz), one window every quarter
// window. For each window:
//   - magnitude spectrum of the windowed samples (`windowFunction`: Hann by
//     default, or Blackman-Harris, whose far leakage is much lower), scaled
//     so that a full-scale sine peaks near 1;
//   - spectral flux: the sum over the bins of the rises since the previous
//     window (falls count 0);
//   - an onset when the flux exceeds both `minimumFlux` and `threshold`
//     times the mean flux of the last 0.5 s, and at least `refractoryTime`
//     of clip time has passed since the previous onset (so one drum hit,
//     whose rise spans a few windows, is one beat).
// onBeat runs once per onset, in the frame the play position passes it; a
// frame that covers several onsets raises several. onSpectrum then runs once
// with `bandCount` bands of the frame's last window, low bands first, each
// the mean magnitude of its bins. `bandLayout` places them:
//   - LogSpaced (the default): spaced evenly in log-frequency from the
//     lowest bin above 0 Hz to the Nyquist frequency, every band at least
//     one bin;
//   - Octaves: over the spectrum's first half-window values (0 Hz up to,
//     not including, the Nyquist bin), the top band the upper half of the
//     frequencies, each band below half as wide as the one above it, the
//     lowest starting at 0 Hz. Low bands narrower than a bin can hold no
//     value; such a band reads 0.
//
// Nothing is analysed while neither event has a listener. The analysis
// starts afresh (no onset until a window has a predecessor) whenever the
// position does not move forward continuously: a play or restart, a seek, a
// loop back to the start, a clip change, a pause, or a frame more than a
// second after the previous one; and when a listener comes after a time
// without any. Times are clip time, so
// a source at pitch 2 halves the refractory time heard.
//
// The source is `audioSource`, or, when that is unset, the AudioSource on the
// same object. Nothing happens without a playing source with a clip.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;

class BeatDetector : public Component {
  ENGINE_COMPONENT(BeatDetector)

 public:
  BeatDetector() = default;
  // A copy takes the settings; listeners and the analysis stay behind.
  BeatDetector(const BeatDetector& other);

  Ref<AudioSource> audioSource;  // unset: the AudioSource on this object
  // Multiple of the recent mean flux that a window must exceed.
  float threshold = 2.0f;
  // Absolute flux floor, so silence and faint noise give no beats.
  float minimumFlux = 0.02f;
  // Shortest clip time between two onsets, seconds.
  float refractoryTime = 0.1f;
  // Number of bands onSpectrum carries (1 .. half the window).
  int bandCount = 16;

  enum class WindowFunction { Hann, BlackmanHarris };
  enum class Channel { Mixed, First };
  enum class BandLayout { LogSpaced, Octaves };
  WindowFunction windowFunction = WindowFunction::Hann;
  Channel channel = Channel::Mixed;
  BandLayout bandLayout = BandLayout::LogSpaced;
  // Values in the spectrum (half the analysis window): a power of two,
  // clamped to 128 .. 4096 (other values are rounded up to one). 0: the
  // clip's own window, about 20 ms.
  int spectrumSize = 0;

  Event<> onBeat;
  Event<const std::vector<float>&> onSpectrum;

  // Window length used for `clip` (frames at the clip's frequency).
  static int WindowFramesFor(const AudioClip& clip);
  // Window length these settings use for `clip`.
  int AnalysisWindowFor(const AudioClip& clip) const;

  void Update() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override { map.Remap(audioSource); }

 private:
  AudioSource* Source() const;
  bool HasListeners() const;
  void Restart(const std::shared_ptr<AudioClip>& clip, int position);
  // Analyses the window ending at frame `end`; true for an onset.
  bool AnalyseWindow(int end);
  void FillBands();
  void FillLogSpacedBands(int count);
  void FillOctaveBands(int count);
  void BuildWindow();

  // Analysis state (never copied).
  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<audio::ClipReader> reader_;  // clip_'s samples, whole or streamed
  bool running_ = false;
  int window_ = 0;
  int hop_ = 0;
  int nextEnd_ = 0;       // end frame of the next window to analyse
  int lastPosition_ = 0;  // play position seen last frame
  int64_t lastOnset_ = 0; // end frame of the last onset window
  bool haveOnset_ = false;
  bool havePrevious_ = false;
  WindowFunction builtFunction_ = WindowFunction::Hann;
  float scale_ = 0;  // magnitude scale of the built window
  std::vector<float> weights_;  // the window function
  std::vector<float> twiddles_;  // FFT factors, see Fft
  std::vector<float> re_, im_;
  std::vector<float> magnitudes_, previous_;
  std::vector<float> fluxHistory_;
  size_t historyNext_ = 0;
  size_t historyCount_ = 0;
  std::vector<float> bands_;
  std::vector<float> raised_;  // what listeners of the frame receive
};

}  // namespace engine
