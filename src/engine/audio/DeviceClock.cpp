#include "engine/audio/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

void DeviceClock::Reset(int sampleRate, int bufferFrames) {
  sampleRate_ = sampleRate;
  bufferFrames_ = bufferFrames;
  snapFrames_ = kSnapSeconds * sampleRate + 0.5 * bufferFrames;
  count_ = 0;
  next_ = 0;
  fitValid_ = false;
}

void DeviceClock::OnCallback(double stampSeconds, int64_t frameCount) {
  const double frame = double(frameCount);
  if (count_ > 0) {
    const Point& last = points_[(next_ + kHistory - 1) % kHistory];
    bool backwards = stampSeconds < last.stamp || frame < last.frame;
    double predicted = fitValid_ ? Fit(stampSeconds) : frame;
    if (backwards || std::abs(predicted - frame) > snapFrames_) count_ = 0;
  }
  if (count_ == 0) next_ = 0;
  points_[next_] = {stampSeconds, frame};
  next_ = (next_ + 1) % kHistory;
  count_ = std::min(count_ + 1, kHistory);

  fitValid_ = false;
  if (count_ < kMinFitPoints) return;
  // Least squares over the held pairs, relative to the oldest for precision.
  const int oldest = count_ < kHistory ? 0 : next_;
  origin_ = points_[oldest].stamp;
  const double frameOrigin = points_[oldest].frame;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < count_; ++i) {
    const Point& p = points_[(oldest + i) % kHistory];
    double x = p.stamp - origin_, y = p.frame - frameOrigin;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double n = count_;
  const double det = n * sxx - sx * sx;
  if (det <= 1e-12) return;
  b_ = (n * sxy - sx * sy) / det;
  a_ = (sy - b_ * sx) / n + frameOrigin;
  // A device that runs far from its nominal rate is not one to extrapolate.
  fitValid_ = b_ > 0.5 * sampleRate_ && b_ < 2.0 * sampleRate_;
}

double DeviceClock::Raw(double nowSeconds) const {
  const Point& last = points_[(next_ + kHistory - 1) % kHistory];
  // Past the buffer it was given (plus the snap margin) the device cannot
  // have gone without another callback, so the estimate stops there.
  double maxAhead = bufferFrames_ + snapFrames_;
  double ahead = std::clamp((nowSeconds - last.stamp) * sampleRate_, 0.0, maxAhead);
  return last.frame + ahead;
}

double DeviceClock::Fit(double nowSeconds) const { return a_ + b_ * (nowSeconds - origin_); }

double DeviceClock::FrameAt(double nowSeconds) const {
  if (count_ == 0) return 0;
  double raw = Raw(nowSeconds);
  if (!fitValid_) return raw;
  double fit = Fit(nowSeconds);
  return std::abs(fit - raw) <= snapFrames_ ? fit : raw;
}

}  // namespace engine::audio
