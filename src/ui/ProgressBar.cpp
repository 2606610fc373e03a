/*
 * Keeps a fraction and a size, and redraws the slider and the label after either is set. Both
 * setters end in Refresh, which skips a missing widget. Format builds the text from its arguments
 * alone.
 */
#include "ui/ProgressBar.h"

#include <cmath>
#include <cstdio>

void ProgressBar::set_PercentComplete(float fraction) {
  percentComplete_ = fraction;
  Refresh();
}

void ProgressBar::set_TotalDownloadSizeInMB(int megabytes) {
  totalDownloadSizeInMB_ = megabytes;
  Refresh();
}

std::string ProgressBar::Format(float fraction, int megabytes) {
  // The percentage is worked out in float, as it is shown; std::round takes
  // halves away from zero.
  const float percent = fraction * 100.0f;
  // A fraction of 0.33333 gives about 33.333, scaled to 333.33, rounded to 333 and divided to
  // 33.3.
  double tenths = std::round(static_cast<double>(percent) * 10.0) / 10.0;
  // A fraction of -0.0004 rounds to negative zero, which compares equal to 0 and is replaced.
  if (tenths == 0) tenths = 0;  // no "-0.0"
  char number[64];
  std::snprintf(number, sizeof number, "%.1f", tenths);
  std::string text = std::string(number) + "%";
  if (megabytes != 0) text += " - " + std::to_string(megabytes) + "MB";
  return text;
}

void ProgressBar::Start() {
  set_TotalDownloadSizeInMB(0);
  set_PercentComplete(0);
}

void ProgressBar::RemapReferences(const engine::CloneMap& map) {
  map.Remap(slider);
  map.Remap(percentLabel);
}

void ProgressBar::Refresh() {
  if (slider) slider->set_value(percentComplete_);
  if (percentLabel) percentLabel->text = Format(percentComplete_, totalDownloadSizeInMB_);
}
