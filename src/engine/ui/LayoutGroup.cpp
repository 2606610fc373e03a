/*
 * Measures and places the children of layout groups, one axis at a time: axis 0 is width from the
 * left, axis 1 height from the top. The horizontal calculation collects the children, and the
 * later steps of the pass reuse that list. CalcAlongAxis stores the group's minimum, preferred and
 * flexible totals, which SetChildrenAlongAxis reads to share out the real size, so an axis must be
 * calculated before it is set. Both get each child's sizes from GetChildSizes, which keeps the
 * totals and the placing in agreement.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::Awake() {
  // The element role gets the group measured and the controller role gets its children placed; the
  // rebuild passes over parts that lack them.
  LayoutTracker::Current().Join(*this,
                                {.element = this, .controller = this, .placesChildren = true, .inputs = this});
}

void LayoutGroup::OnDestroy() { LayoutTracker::Current().Leave(*this); }

bool LayoutGroup::LayoutInputsChanged() {
  // Both checks run before the results are combined; a short-circuited || would leave the
  // alignment unchecked whenever the padding had changed.
  const bool padded = TakeIfChanged(seenPadding_, padding);
  const bool aligned = TakeIfChanged(seenAlignment_, childAlignment);
  return padded || aligned;
}

RectTransform* LayoutGroup::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

// Returns a copy, so the caller's list survives the next LiveChildren call.
std::vector<RectTransform*> LayoutGroup::rectChildren() const { return LiveChildren(); }

// The result refers to one list that each call clears and refills, so it must not be held across
// another call. Children that no longer exist are dropped here, since children_ may be older than
// the hierarchy.
const std::vector<RectTransform*>& LayoutGroup::LiveChildren(bool reversed) const {
  liveChildren_.clear();
  for (auto& r : children_)
    if (RectTransform* c = r.get()) liveChildren_.push_back(c);
  if (reversed) std::reverse(liveChildren_.begin(), liveChildren_.end());
  return liveChildren_;
}

void LayoutGroup::CollectChildren() {
  children_.clear();
  Transform* t = transform();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* at = t->GetChild(i);
    auto* child = at->isRect() ? static_cast<RectTransform*>(at) : nullptr;
    if (!child || !child->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(child)) continue;
    children_.emplace_back(child);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80, so
// centred content starts at 10 + 40 = 50. When the content is too large the surplus is negative,
// and any alignment other than left or top moves the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  RectTransform* self = rectTransform();
  float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
  if (!rect) return;
  // With both anchors on one point the size delta is the child's actual size.
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({0, 1});
  Vec2 sd = rect->sizeDelta();
  (axis == 0 ? sd.x : sd.y) = size;
  rect->set_sizeDelta(sd);
  Vec2 ap = rect->anchoredPosition();
  Vec2 pivot = rect->pivot();
  if (axis == 0) {
    ap.x = pos + size * pivot.x;
  } else {
    // Anchored y grows upwards and the pivot is measured from the bottom, hence the sign and the 1
    // - pivot.y: pos 10, size 40 and pivot 0.5 give -30.
    ap.y = -pos - size * (1 - pivot.y);
  }
  rect->set_anchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y);
}

// --- horizontal or vertical ----------------------------------------------------

bool HorizontalOrVerticalLayoutGroup::LayoutInputsChanged() {
  const bool base = LayoutGroup::LayoutInputsChanged();
  const bool own = TakeIfChanged(seen_, Settings{spacing, childForceExpandWidth, childForceExpandHeight,
                                                 childControlWidth, childControlHeight, reverseArrangement});
  return base || own;
}

const std::vector<RectTransform*>& HorizontalOrVerticalLayoutGroup::Ordered() const {
  return LiveChildren(reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                     bool forceExpand, float& min, float& preferred,
                                                     float& flexible) const {
  if (!controlSize) {
    // A child whose size is not controlled has equal minimum and preferred sizes, so it never
    // shrinks. Forced expansion can still give it a slot larger than itself, in which it is
    // aligned.
    min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when this axis runs across the direction of stacking, such as the width of a vertical
  // group. Sizes are then the largest child's instead of a sum.
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = Ordered();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // Every child added a spacing after itself, so the last one is taken back. Children of 50 and 30
  // with spacing 10 and total padding 10 come to 110, then 100. An empty group added none.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
  // relies on.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = rectTransform();
  if (!self) return;
  float size = axis == 0 ? self->rect().width : self->rect().height;
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = Ordered();

  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // A flexible child fills the inner size, while others stop at their preferred size: with 180
      // inside, minimum 20 and preferred 60, they get 180 and 60. The inner max calls keep the
      // upper bound at or above min, as std::clamp requires.
      float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      float startOffset = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, required);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(child, axis, startOffset + (required - own) * alignmentOnAxis);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // The padding is taken off because GetStartOffset adds it again. With nothing flexible to
      // absorb the surplus, the children are aligned as one block.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      // A surplus of 100 over flexible sizes 1 and 3 gives 25 per unit, so the children grow by 25
      // and 75.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Between them, children shrink in step: for totals of 100
  // and 200 in a size of 150 the factor is 0.5, and a child with sizes 40 and 80 gets 60. Below
  // the minimum the factor stays 0 and the children overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(child, axis, pos + (childSize - own) * alignmentOnAxis);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child does not shift
    // the ones after it.
    pos += childSize + spacing;
  }
}

}  // namespace engine
