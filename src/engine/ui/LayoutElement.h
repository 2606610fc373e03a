#pragma once
// LayoutElement: sizes set by hand for a child of a layout group, taking
// precedence over what the child's graphics report (priority 1). -1 leaves a
// size to the others; ignoreLayout takes the child out of its group's layout.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer, public LayoutInputs {
  ENGINE_COMPONENT(LayoutElement)

 public:
  bool ignore = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  bool ignoreLayout() const override { return ignore; }
  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  void Awake() override {
    LayoutTracker::Current().Join(*this, {.element = this, .ignorer = this, .inputs = this});
  }
  void OnDestroy() override { LayoutTracker::Current().Leave(*this); }
  bool LayoutInputsChanged() override {
    return TakeIfChanged(seen_, Values{ignore, minWidthValue, minHeightValue, preferredWidthValue, preferredHeightValue,
                                       flexibleWidthValue, flexibleHeightValue, priority});
  }

 private:
  struct Values {
    bool ignore = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
          flexibleHeight = -1;
    int priority = 1;
    bool operator==(const Values&) const = default;
  };
  Values seen_;
};

}  // namespace engine
