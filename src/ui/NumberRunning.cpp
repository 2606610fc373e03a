/*
 * Runs a label's number toward an end value. startRun turns the duration into a whole step per
 * frame, Update applies it and writes the label, and EndRun settles on the end value and reports
 * completion. The flags endOnNextFrame_ and completionReported_ carry the special cases from
 * startRun to the frame that ends the run.
 */
#include "ui/NumberRunning.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "util/CommonUtils.h"

namespace {

// (to - from) / frames as an int, decided in double; 0 when the quotient is
// not a number (a frame of length 0 gives infinitely many frames).
int StepFor(double from, double to, double duration, double frameLength) {
  if (frameLength <= 0) return 0;
  // From 0 to 100 in 2 s at 0.25 s per frame: 8 frames, quotient 12.5, step 12.
  const double quotient = (to - from) / (duration / frameLength);
  // Clamping would let a NaN through, and converting a NaN or an out-of-range double to int is
  // undefined, so both are dealt with before the cast.
  if (std::isnan(quotient)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(std::clamp(quotient, kMin, kMax)));
}

}  // namespace

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> cb) {
  numFrom = from;
  numTo = to;
  const double frameLength = engine::Time::deltaTime();
  endOnNextFrame_ = frameLength > 0 && duration <= 0;
  stepPerFrame = endOnNextFrame_ ? 0 : StepFor(from, to, duration, frameLength);
  if (stepPerFrame == 0) stepPerFrame = from < to ? 1 : from > to ? -1 : 0;
  isRunning = true;
  onComplete = std::move(cb);
  completionReported_ = false;
  if (stepPerFrame == 0 && !endOnNextFrame_) {
    // Set before the call, because a startRun inside the callback clears the flag for its own run
    // and a later write would mark that run as reported.
    completionReported_ = true;
    if (onComplete) {
      auto call = onComplete;  // the callback may start a new run
      call();
    }
  }
}

void NumberRunning::setText(const std::string& value) {
  if (engine::Text* label = text.get()) label->text = value;
}

std::string NumberRunning::FormatValue(double value) const {
  if (isDotFormat) return CommonUtils::FormatScore(value);
  // The shortest text of a double needs at most 24 characters, so 32 always hold it.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void NumberRunning::Start() {
  if (!text) text = GetComponent<engine::Text>();
}

void NumberRunning::Update() {
  if (!isRunning) return;
  const double step = stepPerFrame;
  // The comparison keeps a step from overshooting: from 0 to 10 by 3 the value goes 3, 6, 9, and
  // as 9 is not below 7 the next frame ends on 10.
  if (endOnNextFrame_)
    EndRun();
  else if (step >= 1 && numFrom < numTo - step)
    numFrom += step;
  else if (step <= 0 && numFrom > numTo - step)
    numFrom += step;
  else
    EndRun();
  // Comes after EndRun, so when the callback starts another run the label already shows that run's
  // start value.
  setText(prefix + FormatValue(numFrom) + suffix);
}

void NumberRunning::EndRun() {
  // The run's state is settled before the callback, so a run started there is not undone by these
  // lines.
  numFrom = numTo;
  isRunning = false;
  endOnNextFrame_ = false;
  if (completionReported_ || !onComplete) return;
  completionReported_ = true;
  auto call = onComplete;  // the callback may start a new run
  call();
}

void NumberRunning::RemapReferences(const engine::CloneMap& map) { map.Remap(text); }
