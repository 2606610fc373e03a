#pragma once
// The layout protocol between UI components, run by LayoutRebuilder.
//
// Each pass works one axis at a time, width first: every ILayoutElement is
// asked to compute its sizes for the axis (children before parents, since a
// group's size sums its children's), then every ILayoutController sets sizes
// and positions on that axis (parents before children, since a child lays out
// inside the rectangle its parent gave it). Heights are worked out after
// widths are set, so a wrapped text knows its width when asked for its height.
//
// Implementing an interface is not enough to take part: a layout component
// joins the LayoutTracker with its roles (LayoutTracker.h), which is how the
// passes find it, and reports the values it reads (LayoutInputs) so that a
// change of them lays out again.
namespace engine {

// A component that reports the size it wants. A negative value means "no
// opinion" and leaves the property to other elements on the object.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Among elements on one object, the highest priority with a value wins.
  virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles: its own (ILayoutSelfController) or its
// children's (layout groups).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
