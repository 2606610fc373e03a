#pragma once
// ProgressBar: a slider with a percentage label and an optional download
// size. Setting either property refreshes both: the slider's value becomes
// PercentComplete, and the label reads "{0}%", or "{0}% - {1}MB" when the
// size is not 0, where {0} is PercentComplete x 100 with exactly one decimal,
// halves rounded away from zero (0.256 reads "25.6"). Before its first frame
// it sets the size to 0 and the fraction to 0, so it starts at "0.0%".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ProgressBar : public engine::Component {
  ENGINE_COMPONENT(ProgressBar)

 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> percentLabel;

  float PercentComplete() const { return percentComplete_; }
  void set_PercentComplete(float fraction);
  int TotalDownloadSizeInMB() const { return totalDownloadSizeInMB_; }
  void set_TotalDownloadSizeInMB(int megabytes);

  // The label text for a fraction and a size.
  static std::string Format(float fraction, int megabytes);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Refresh();

  int totalDownloadSizeInMB_ = 0;
  float percentComplete_ = 0;
};
