#pragma once
// LayoutGroup: base of the components that place their children (the active
// children with a RectTransform that do not ignore layout, in sibling order).
// A placed child is anchored to the group's top-left corner; the group owns
// its anchors, anchored position and (when it controls size) its size delta.
// It reports its own min, preferred and flexible sizes from its children, so
// groups nest and a ContentSizeFitter can size a group to its content.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/render/TextLayout.h"

namespace engine {

// 0, 0.5 or 1 from the left edge / from the top edge.
inline float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float VerticalFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController, public LayoutInputs {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Awake() override;
  void OnDestroy() override;
  // The padding and alignment; each kind of group adds its own settings.
  bool LayoutInputsChanged() override;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  RectTransform* rectTransform() const;
  // The children this group places, as of the last layout pass.
  std::vector<RectTransform*> rectChildren() const;

 protected:
  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content of `requiredSpaceWithoutPadding` starts along the axis,
  // from the left (axis 0) or top (axis 1), after alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places `rect` at `pos` from the group's left or top edge, with `size`.
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);

  std::vector<Ref<RectTransform>> children_;
  // rectChildren() (last first when `reversed`) in a list the group keeps,
  // for the passes of every frame.
  const std::vector<RectTransform*>& LiveChildren(bool reversed = false) const;

 private:
  mutable std::vector<RectTransform*> liveChildren_;
  float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
  RectOffset seenPadding_;
  TextAnchor seenAlignment_ = TextAnchor::UpperLeft;
};

// Shared by the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

  bool LayoutInputsChanged() override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
  // The live children in placing order (a list the group keeps).
  const std::vector<RectTransform*>& Ordered() const;
  struct Settings {
    float spacing = 0;
    bool forceExpandWidth = true, forceExpandHeight = true, controlWidth = true, controlHeight = true, reverse = false;
    bool operator==(const Settings&) const = default;
  };
  Settings seen_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)

 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)

 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
