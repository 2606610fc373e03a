#include "engine/audio/BeatDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

constexpr double kWindowSeconds = 0.02;
constexpr int kMinWindow = 256;
constexpr int kMaxWindow = 8192;
constexpr int kMinSpectrumSize = 128;
constexpr int kMaxSpectrumSize = 4096;
constexpr double kHistorySeconds = 0.5;
// A frame that moves the play position further than this starts afresh
// instead of catching up window by window.
constexpr double kMaxCatchUpSeconds = 1.0;

// In-place radix-2 FFT; n is a power of two. `twiddles` holds
// cos(2 pi k / n) and -sin(2 pi k / n) for k < n / 2, interleaved: a table
// read by stride costs far less per window than a recurrence or trig calls.
void Fft(float* re, float* im, size_t n, const float* twiddles) {
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t half = len / 2, stride = n / len;
    for (size_t start = 0; start < n; start += len) {
      float* ra = re + start;
      float* ia = im + start;
      float* rb = ra + half;
      float* ib = ia + half;
      for (size_t k = 0; k < half; ++k) {
        const float cr = twiddles[2 * k * stride], ci = twiddles[2 * k * stride + 1];
        const float tr = rb[k] * cr - ib[k] * ci;
        const float ti = rb[k] * ci + ib[k] * cr;
        rb[k] = ra[k] - tr;
        ib[k] = ia[k] - ti;
        ra[k] += tr;
        ia[k] += ti;
      }
    }
  }
}

}  // namespace

BeatDetector::BeatDetector(const BeatDetector& other)
    : Component(other),
      audioSource(other.audioSource),
      threshold(other.threshold),
      minimumFlux(other.minimumFlux),
      refractoryTime(other.refractoryTime),
      bandCount(other.bandCount),
      windowFunction(other.windowFunction),
      channel(other.channel),
      bandLayout(other.bandLayout),
      spectrumSize(other.spectrumSize) {}

int BeatDetector::WindowFramesFor(const AudioClip& clip) {
  const double wanted = kWindowSeconds * clip.frequency();
  int n = kMinWindow;
  while (n < wanted && n < kMaxWindow) n <<= 1;
  return n;
}

int BeatDetector::AnalysisWindowFor(const AudioClip& clip) const {
  if (spectrumSize <= 0) return WindowFramesFor(clip);
  int size = kMinSpectrumSize;
  while (size < spectrumSize && size < kMaxSpectrumSize) size <<= 1;
  return size * 2;
}

AudioSource* BeatDetector::Source() const {
  if (AudioSource* source = audioSource.get()) return source;
  return GetComponent<AudioSource>();
}

void BeatDetector::OnDisable() { running_ = false; }

bool BeatDetector::HasListeners() const { return onBeat.size() > 0 || onSpectrum.size() > 0; }

void BeatDetector::Restart(const std::shared_ptr<AudioClip>& clip, int position) {
  if (clip != clip_ || window_ != AnalysisWindowFor(*clip) || builtFunction_ != windowFunction) {
    if (clip != clip_) reader_ = std::make_unique<audio::ClipReader>(*clip);
    clip_ = clip;
    window_ = AnalysisWindowFor(*clip);
    hop_ = window_ / 4;
    BuildWindow();
    twiddles_.resize(size_t(window_));
    for (int k = 0; k < window_ / 2; ++k) {
      const double angle = 2 * std::numbers::pi * k / window_;
      twiddles_[size_t(2 * k)] = float(std::cos(angle));
      twiddles_[size_t(2 * k + 1)] = float(-std::sin(angle));
    }
    re_.assign(size_t(window_), 0.0f);
    im_.assign(size_t(window_), 0.0f);
    magnitudes_.assign(size_t(window_ / 2 + 1), 0.0f);
    const double hopSeconds = double(hop_) / clip->frequency();
    fluxHistory_.assign(size_t(std::max(1.0, std::round(kHistorySeconds / hopSeconds))), 0.0f);
  }
  previous_.assign(magnitudes_.size(), 0.0f);
  historyNext_ = 0;
  historyCount_ = 0;
  havePrevious_ = false;
  haveOnset_ = false;
  nextEnd_ = position;
  lastPosition_ = position;
  running_ = true;
}

void BeatDetector::BuildWindow() {
  // Cosine-sum windows: a0 - a1 cos(x) + a2 cos(2x) - a3 cos(3x). Their mean
  // is a0, so 2 / (a0 * window) makes a full-scale sine peak at 1.
  static constexpr double kHann[4] = {0.5, 0.5, 0, 0};
  static constexpr double kBlackmanHarris[4] = {0.35875, 0.48829, 0.14128, 0.01168};
  const double* a = windowFunction == WindowFunction::BlackmanHarris ? kBlackmanHarris : kHann;
  builtFunction_ = windowFunction;
  weights_.resize(size_t(window_));
  for (int i = 0; i < window_; ++i) {
    const double x = 2 * std::numbers::pi * i / (window_ - 1);
    weights_[size_t(i)] = float(a[0] - a[1] * std::cos(x) + a[2] * std::cos(2 * x) - a[3] * std::cos(3 * x));
  }
  scale_ = float(2.0 / (a[0] * window_));
}

bool BeatDetector::AnalyseWindow(int end) {
  const AudioClip& clip = *clip_;
  const int channels = clip.channels();
  const int samples = clip.samples();
  const int begin = end - window_;
  const audio::ClipReader::View view = reader_->Read(std::max(0, begin), window_);
  const int mixed = channel == Channel::First ? 1 : channels;
  for (int i = 0; i < window_; ++i) {
    const int frame = begin + i;
    float mono = 0;
    if (frame >= 0 && frame < samples) {
      const float* at = view.data + size_t(frame - view.first) * size_t(channels);
      for (int c = 0; c < mixed; ++c) mono += at[c];
      mono /= float(mixed);
    }
    re_[size_t(i)] = mono * weights_[size_t(i)];
    im_[size_t(i)] = 0;
  }
  Fft(re_.data(), im_.data(), re_.size(), twiddles_.data());
  float flux = 0;
  for (size_t k = 0; k < magnitudes_.size(); ++k) {
    magnitudes_[k] = std::sqrt(re_[k] * re_[k] + im_[k] * im_[k]) * scale_;
    if (k > 0) flux += std::max(0.0f, magnitudes_[k] - previous_[k]);
  }
  std::swap(magnitudes_, previous_);  // previous_ now holds this window

  bool onset = false;
  if (havePrevious_) {
    float mean = 0;
    for (size_t i = 0; i < historyCount_; ++i) mean += fluxHistory_[i];
    if (historyCount_ > 0) mean /= float(historyCount_);
    const int64_t refractory = std::llround(double(std::max(0.0f, refractoryTime)) * clip.frequency());
    const bool rested = !haveOnset_ || int64_t(end) - lastOnset_ >= refractory;
    if (flux > minimumFlux && flux > threshold * mean && rested) {
      onset = true;
      haveOnset_ = true;
      lastOnset_ = end;
    }
    fluxHistory_[historyNext_] = flux;
    historyNext_ = (historyNext_ + 1) % fluxHistory_.size();
    historyCount_ = std::min(historyCount_ + 1, fluxHistory_.size());
  }
  havePrevious_ = true;
  return onset;
}

void BeatDetector::FillBands() {
  // previous_ holds the last window's magnitudes, bins 0 .. window/2.
  const int bins = int(previous_.size()) - 1;
  const int count = std::clamp(bandCount, 1, std::max(1, bins));
  bands_.resize(size_t(count));
  if (bandLayout == BandLayout::Octaves)
    FillOctaveBands(count);
  else
    FillLogSpacedBands(count);
}

void BeatDetector::FillOctaveBands(int count) {
  // Values 0 .. size-1; value k sits at k / size of the Nyquist frequency.
  // Band b (of count) covers [size / 2^(count-b), size / 2^(count-1-b)), the
  // lowest from 0; the value indices are the ceilings of those bounds.
  const int size = int(previous_.size()) - 1;
  int lo = 0;
  for (int b = 0; b < count; ++b) {
    const int hi = b == count - 1 ? size : int(std::ceil(std::ldexp(double(size), b + 1 - count)));
    float sum = 0;
    for (int k = lo; k < hi; ++k) sum += previous_[size_t(k)];
    bands_[size_t(b)] = hi > lo ? sum / float(hi - lo) : 0.0f;
    lo = std::max(lo, hi);
  }
}

void BeatDetector::FillLogSpacedBands(int count) {
  const int bins = int(previous_.size()) - 1;
  const double logTop = std::log(double(bins + 1));
  int lo = 1;
  for (int b = 0; b < count; ++b) {
    int hi = int(std::lround(std::exp(logTop * (b + 1) / count)));
    // Every band keeps at least one bin and leaves one for each band after it.
    hi = std::clamp(hi, lo + 1, bins + 1 - (count - 1 - b));
    if (b == count - 1) hi = bins + 1;
    float sum = 0;
    for (int k = lo; k < hi; ++k) sum += previous_[size_t(k)];
    bands_[size_t(b)] = hi > lo ? sum / float(hi - lo) : 0.0f;
    lo = hi;
  }
}

void BeatDetector::Update() {
  AudioSource* source = Source();
  const std::shared_ptr<AudioClip>* clip = source ? &source->clip() : nullptr;
  // Nobody to tell: no analysis at all (a stage without bars or beat
  // effects pays nothing); the first listener starts it afresh.
  if (!source || !*clip || !source->isPlaying() || !HasListeners()) {
    running_ = false;
    return;
  }
  const int position = std::clamp(source->timeSamples(), 0, (*clip)->samples());
  const int maxCatchUp = int(kMaxCatchUpSeconds * (*clip)->frequency());
  if (!running_ || *clip != clip_ || position < lastPosition_ || position - lastPosition_ > maxCatchUp)
    Restart(*clip, position);
  lastPosition_ = position;

  int onsets = 0;
  bool analysed = false;
  while (nextEnd_ <= position) {
    if (AnalyseWindow(nextEnd_)) ++onsets;
    nextEnd_ += hop_;
    analysed = true;
  }
  if (!analysed) return;
  FillBands();
  // Listeners get a copy, as one may change this detector's settings; it
  // reuses its storage, so a steady frame allocates nothing.
  raised_.assign(bands_.begin(), bands_.end());
  for (int i = 0; i < onsets; ++i) onBeat.Invoke();
  onSpectrum.Invoke(raised_);
}

}  // namespace engine
