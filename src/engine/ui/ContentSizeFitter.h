#pragma once
// ContentSizeFitter: sizes its own rectangle to what its content asks for
// (the min or preferred size of the layout elements on the same object: a
// layout group's children, a text's lines), on each axis it is set for.
// maxWidth (0 or less: none) caps the fitted width: a wrapping text then
// grows wider with its text up to it and, beyond, onto more lines.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController, public LayoutInputs {
  ENGINE_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  float maxWidth = 0;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  void Awake() override {
    LayoutTracker::Current().Join(*this, {.controller = this, .sizesItself = true, .inputs = this});
  }
  void OnDestroy() override { LayoutTracker::Current().Leave(*this); }
  bool LayoutInputsChanged() override {
    const bool horizontal = TakeIfChanged(seenHorizontal_, horizontalFit);
    const bool vertical = TakeIfChanged(seenVertical_, verticalFit);
    const bool cap = TakeIfChanged(seenMaxWidth_, maxWidth);
    return horizontal || vertical || cap;
  }

 private:
  void Fit(int axis);
  FitMode seenHorizontal_ = FitMode::Unconstrained, seenVertical_ = FitMode::Unconstrained;
  float seenMaxWidth_ = 0;
};

}  // namespace engine
