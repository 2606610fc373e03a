#pragma once
// LayoutTracker: what the UI lays out at each update, kept so that a screen
// where nothing changes lays nothing out.
//
// Typed lists: every layout component (Text, Image, RawImage, LayoutElement,
// the layout groups, ContentSizeFitter) joins when it wakes and leaves when
// it is destroyed, with its roles (element, controller, ignorer, what it
// reads). The tracker keeps each object's layout components in component
// order, so the layout passes (LayoutRebuilder) and LayoutUtility read them
// without casting every component of every object.
//
// Change detection, three sources:
// - rectangles note their own changes, and hierarchy changes (children
//   added, removed, moved, activated or deactivated; components enabled,
//   disabled, added or destroyed) note the rectangles they touch, in the
//   world's list (World::NoteRectChanged);
// - the values the layout reads from components (a text and its settings,
//   a sprite's size, a layout element's sizes, a group's spacing ...) are
//   compared at every update with what they were (LayoutInputs); a change
//   notes the component's rectangle;
// - a root canvas's reference pixels per unit (an image's preferred size
//   follows it) notes the canvas.
//
// Rebuild: a noted rectangle's layout root is its highest ancestor reached
// through parents with an active layout group (a group's sizes follow its
// children's), never above its root canvas; rectangles outside the updated
// root canvases are not laid out (as before). Each update lays out every
// root found once, the outermost only, with the passes of a full rebuild.
// A rebuild that changes rectangles notes them for the next update, so a
// layout settles over the updates exactly as it did when every canvas was
// rebuilt at every update.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class RectTransform;

// A layout component's values that the layout reads.
class LayoutInputs {
 public:
  // Whether they differ from what they were at the last call; the call
  // takes the new values as seen (the first call only takes them).
  virtual bool LayoutInputsChanged() = 0;

 protected:
  LayoutInputs() = default;
  LayoutInputs(const LayoutInputs&) {}  // a copy is watched on its own
  LayoutInputs& operator=(const LayoutInputs&) { return *this; }
  ~LayoutInputs() = default;
  // Takes `now` into `seen`; true when they differed.
  template <class T>
  static bool TakeIfChanged(T& seen, const T& now) {
    if (seen == now) return false;
    seen = now;
    return true;
  }

 private:
  friend class LayoutTracker;
  size_t watchIndex_ = SIZE_MAX;  // in the tracker's list of watched components
};

// What a layout component is to the layout (pointers into the component).
struct LayoutRoles {
  ILayoutElement* element = nullptr;
  ILayoutController* controller = nullptr;
  bool sizesItself = false;     // a self controller: runs before those that place children
  bool placesChildren = false;  // a layout group: its sizes follow its children's
  ILayoutIgnorer* ignorer = nullptr;
  LayoutInputs* inputs = nullptr;
};

class LayoutTracker final : public WorldService {
 public:
  explicit LayoutTracker(World& world);
  // The current world's.
  static LayoutTracker& Current();

  // A layout component joins from its Awake and leaves from its OnDestroy;
  // its roles count only while it is active and enabled.
  void Join(Component& component, const LayoutRoles& roles);
  void Leave(Component& component);

  struct Part {
    Ref<Component> component;
    LayoutRoles roles;
    // The component is alive, active and enabled.
    bool live() const;
  };
  // The object's layout components in component order (live or not).
  std::span<const Part> PartsOf(const GameObject& object) const;

  // Room in the per-canvas lists for `count` canvases, so a canvas first
  // seen as a root takes nothing from the heap (UISystem asks as canvases
  // are made).
  void MakeRoomForCanvases(size_t count);

  // One layout update of these root canvases (already fitted to the screen):
  // compares the watched values, takes the noted rectangles and lays out
  // again the layout roots they reach.
  void Update(std::span<const Ref<Canvas>> roots);

 private:
  static uint64_t KeyOf(const GameObject& object);
  struct Pass {
    std::vector<Ref<RectTransform>> noted;
    std::vector<Ref<RectTransform>> roots;
    std::vector<HandleId> rootCanvasObjects;  // sorted
    std::vector<HandleId> rootObjects;        // the layout roots' objects, sorted
  };
  void NoteChangedInputs();
  void NoteChangedReferencePixels(std::span<const Ref<Canvas>> roots);
  RectTransform* LayoutRootOf(RectTransform& rect, const Pass& pass) const;
  bool PlacesChildren(const GameObject& object) const;
  void RebuildOutermost(Pass& pass);

  World& world_;
  std::unordered_map<uint64_t, std::vector<Part>> parts_;
  // The components whose values are compared at each update.
  struct Watched {
    Ref<Component> component;
    LayoutInputs* inputs;
  };
  std::vector<Watched> watched_;
  std::vector<std::pair<Ref<Canvas>, float>> referencePixels_;
  Pass pass_;  // the outer update's lists, kept across updates
  static constexpr size_t kRootCanvasRoom = 64;
  bool updating_ = false;
};

}  // namespace engine
