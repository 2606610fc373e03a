#pragma once
// NumberRunning: makes the number in a label run from one value to another,
// one whole step per frame, between a prefix and a suffix, and calls a
// callback once when the end value is reached.
//
// startRun fixes the step from the current frame's scaled length:
// (to - from) / (duration / frame length), worked out in double and decided
// before any conversion to int:
//   - a frame length above 0 with a duration of 0 or less ends the run on
//     the next frame (showing `to`, callback once);
//   - a frame length of 0 (time scale 0) gives a step of 0;
//   - any other quotient is clamped to the int range and truncated toward 0.
// A step of 0 becomes +1 or -1 toward the end value. With equal start and
// end values the callback runs once, at the start; the next frame writes
// the label and ends the run without a second call.
//
// Every frame while running: with a step s >= 1 the value advances while it
// is below to - s, with s <= 0 while it is above to - s; otherwise the run
// ends: the value becomes `to`, the callback runs, and then the label is
// written (prefix + value + suffix). A run advances one step per frame
// whatever later frame times are, so it takes at least as many frames as
// the duration covered at the starting frame rate. startRun restarts a run
// without calling the replaced run's callback; nothing stops a run early.
//
// The value shows as its shortest decimal text ("16", "0.5"), or with
// isDotFormat as CommonUtils::FormatScore (grouped thousands, rounded).
// Without a label (none set, none on the object) the writes are skipped.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class NumberRunning : public engine::Component {
  ENGINE_COMPONENT(NumberRunning)

 public:
  engine::Ref<engine::Text> text;  // taken from the same object in Start when unset
  double numFrom = 0;              // the current value of a run
  double numTo = 0;                // the end value
  std::string prefix;
  std::string suffix;
  bool isDotFormat = false;
  std::function<void()> onComplete;
  int stepPerFrame = 0;
  bool isRunning = false;

  void startRun(double from, double to, float duration, std::function<void()> cb);
  void setPrefix(std::string value) { prefix = std::move(value); }
  void setSuffic(std::string value) { suffix = std::move(value); }
  // Writes the string into the label unchanged; a run overwrites it on its next frame.
  void setText(const std::string& value);
  std::string FormatValue(double value) const;

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void EndRun();
  bool endOnNextFrame_ = false;     // a zero duration: the next frame ends the run
  bool completionReported_ = false; // the callback already ran for this run
};
