/*
 * Turns the frame's touches into handler calls, keeping one Pointer per finger until the Process
 * after its release. For each touch, Process updates the delta, position and hit, then runs Press
 * for a new touch or Move and Drag for a continuing one, and Release once it ends.
 * PointerEventData carries the state between these steps: Press records who took the press and who
 * may drag, Drag can give the press up, and Release uses what is left and clears it. ExitAndEnter
 * keeps pointerEnter in step with the hit on the way.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/input/InputSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Every event goes out through here. A handler may change the UI, so the
// raycast batches held over the frame's touches are let go around it (a
// raycast of its own would hold them again).
template <class Handler>
bool Send(World& world, GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
          const char* hookName) {
  // Objects without a live handler return before anything is dropped, so a touch that reaches no
  // handler leaves the shared batches in place for the next one.
  if (!go || !ExecuteEvents::CanHandle<Handler>(*go)) return false;
  auto dropHeld = [&world] {
    if (const auto* ui = world.FindService<UISystem>()) ui->DropHeldRaycastBatches();
  };
  dropHeld();
  const bool ran = ExecuteEvents::Execute<Handler>(go, data, method, hookName);
  dropHeld();
  return ran;
}

// Compares squared lengths, which needs no square root. With a threshold of 10, a move of (6, 8)
// gives 36 + 64 = 100 and starts the drag, as the limit itself counts.
bool ShouldStartDrag(Vec2 press, Vec2 now, float threshold, bool useThreshold) {
  if (!useThreshold) return true;
  Vec2 d = now - press;
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

// An object counts as its own ancestor: if `a` lies above `b`, the result is `a`. Null when either
// is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  world_.Service<InputSystem>();  // its FrameStart hook (-100) must exist to run before ours
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { Process(); }, -50);
}

// The hook's callback captures `this`, so it is dropped before any other member goes away.
EventSystem::~EventSystem() { hook_.reset(); }

EventSystem& EventSystem::current() { return World::Current()->Service<EventSystem>(); }

RaycastResult EventSystem::Raycast(Vec2 p) const {
  auto* ui = world_.FindService<UISystem>();
  return ui ? ui->Raycast(p) : RaycastResult{};
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
  auto* ui = world_.FindService<UISystem>();
  return ui ? ui->RaycastAll(p) : std::vector<RaycastResult>{};
}

// Released pointers stay in the map until the next Process, so they still count here; one whose
// touch vanished has had its raycast cleared and does not.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (auto& [id, p] : pointers_)
    if ((pointerId == -1 || id == pointerId) && p.data.pointerCurrentRaycast.isValid()) return true;
  return false;
}

// Use the result within the frame only: after release the node is recycled and may then hold
// another finger's data.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

// `pointerId` must not be in the map yet: insert would then leave the existing entry as it is and
// `pointer` would be lost. Process calls this only after a failed find.
EventSystem::Pointers::iterator EventSystem::AddPointer(int pointerId, const Pointer& pointer) {
  if (spareNodes_.empty()) return pointers_.emplace(pointerId, pointer).first;
  Pointers::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  node.key() = pointerId;
  node.mapped() = pointer;
  return pointers_.insert(std::move(node)).position;
}

void EventSystem::Process() {
  // Touches released last frame are gone now; their nodes wait for new ones.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // Taken before extract, because an iterator to an extracted node can no longer be advanced
    // within the map.
    auto next = std::next(it);
    if (it->second.released) spareNodes_.push_back(pointers_.extract(it));
    it = next;
  }

  auto& input = world_.Service<InputSystem>();
  frameTouches_.assign(input.touches().begin(), input.touches().end());  // handlers may push input
  seenFingers_.clear();
  // Until a handler runs the UI stays as this frame's update left it, so
  // the touches share one walk of the canvases.
  const UISystem* ui = world_.FindService<UISystem>();
  if (ui) ui->HoldRaycastBatches(true);
  for (const Touch& t : frameTouches_) {
    seenFingers_.push_back(t.fingerId);
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto found = pointers_.find(t.fingerId);
    // A finger first seen in mid-touch also gets a pointer, but no Press: it can enter and exit
    // objects, yet has nothing to click or drag.
    if (pressed || found == pointers_.end()) {
      Pointer fresh;
      fresh.data.pointerId = t.fingerId;
      fresh.data.position = t.position;
      if (found != pointers_.end()) {
        found->second = fresh;
      } else {
        found = AddPointer(t.fingerId, fresh);
      }
    }
    Pointer& p = found->second;
    PointerEventData& data = p.data;
    // Must come before the position is overwritten, as it needs last frame's value: from x = 100
    // to x = 104 the delta is 4.
    data.delta = pressed ? Vec2{} : t.position - data.position;
    data.position = t.position;
    data.pointerCurrentRaycast = Raycast(t.position);
    // Release is still recorded with events off, so the pointer leaves the map on the next
    // Process.
    if (!sendPointerEvents) {
      p.released = released;
      continue;
    }
    if (pressed) {
      Press(data);
    } else {
      Move(data);
      Drag(data);
    }
    if (released) {
      Release(data, t.phase == TouchPhase::Canceled);
      p.released = true;
    }
  }
  if (ui) ui->HoldRaycastBatches(false);
  // A pointer whose touch vanished without an end is cancelled.
  for (auto& [id, p] : pointers_) {
    // Release runs before the raycast is cleared below, so its handlers still see the last hit.
    // Marking the pointer released lets the next Process recycle it.
    if (p.released || std::find(seenFingers_.begin(), seenFingers_.end(), id) != seenFingers_.end()) continue;
    if (sendPointerEvents) Release(p.data, true);
    p.released = true;
    p.data.pointerCurrentRaycast = {};
  }
}

void EventSystem::Press(PointerEventData& data) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (data.pointerEnter.get() != over) ExitAndEnter(data, over);

  GameObject* pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over);
  // Sent before pointerPress, clickCount and clickTime are set, so OnPointerDown cannot read this
  // press's values from them.
  Send<IPointerDownHandler>(world_, pressed, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());

  double now = world_.time().unscaledTime;
  LastClick& last = lastClicks_[data.pointerId];
  // The gap is measured from the previous press by the same finger, not from the first. At an
  // interval of 0.3, presses on one object at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s
  // starts again at 1. A press that nobody takes also resets the count.
  if (pressed && last.object.get() == pressed && now - last.time < multiClickInterval) {
    ++last.count;
  } else {
    last.count = 1;
  }
  last.object = pressed;
  last.time = now;
  data.clickCount = last.count;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.lastPress = pressed;
  data.rawPointerPress = data.pointerCurrentRaycast.gameObject;

  // Looked up separately from the press, so a button can take the press while a list above it
  // takes the drag.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(data.pointerCurrentRaycast.gameObject.get());
  data.pointerDrag = drag;
  // useDragThreshold is already set here, so this handler can turn it off and have the drag begin
  // on the first movement.
  if (drag)
    Send<IInitializePotentialDragHandler>(world_, drag, data,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                                            "OnInitializePotentialDrag");
}

void EventSystem::Move(PointerEventData& data) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (data.pointerEnter.get() != over) ExitAndEnter(data, over);
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!drag || !data.IsPointerMoving()) return;
  // Distance counts from the press, not from the last frame: at 4 pixels a frame and a threshold
  // of 10, the drag begins on the third frame, at 12.
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(pixelDragThreshold), data.useDragThreshold)) {
    Send<IBeginDragHandler>(world_, drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    // Set after the call, so OnBeginDrag still sees `dragging` as false. The first OnDrag follows
    // in the same frame.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // When one object holds both press and drag, the press is kept and can still click on release.
  // Otherwise the up event goes out once, since pointerPress is null from then on.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    if (GameObject* press = data.pointerPress.get())
      Send<IPointerUpHandler>(world_, press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (GameObject* d = data.pointerDrag.get())
    Send<IDragHandler>(world_, d, data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
  GameObject* press = data.pointerPress.get();
  if (press) Send<IPointerUpHandler>(world_, press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
  GameObject* clickHandler =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
  press = data.pointerPress.get();  // the up handler may have destroyed it
  if (!canceled && press && press == clickHandler && data.eligibleForClick)
    Send<IPointerClickHandler>(world_, press, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
  // A drag handler that was found but never passed the threshold gets no end event.
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
    Send<IEndDragHandler>(world_, drag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
  // Cleared before the exit events, so OnPointerExit sees a pointer with no press and no drag.
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.dragging = false;
  data.pointerDrag = nullptr;
  ExitAndEnter(data, nullptr);
}

// Only objects below the common ancestor are told, innermost first. Moving from A to B, both under
// P, exits A and enters B while P hears nothing; moving from A to P exits A only. A null
// `newEnter` has no common ancestor, so everything up to the root is exited.
void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* old = data.pointerEnter.get();
  if (old == newEnter) return;
  GameObject* common = CommonRoot(old, newEnter);
  // Collect first: a handler may change the hierarchy. The lists live on
  // hoverChanges_ from `exits` on, read by index, as a handler's own routing
  // may push more above them.
  const size_t exits = hoverChanges_.size();
  for (GameObject* t = old; t && t != common; t = t->parent()) hoverChanges_.emplace_back(t);
  const size_t enters = hoverChanges_.size();
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) hoverChanges_.emplace_back(t);
  const size_t end = hoverChanges_.size();
  for (size_t i = exits; i < enters; ++i)
    Send<IPointerExitHandler>(world_, hoverChanges_[i].get(), data, &IPointerExitHandler::OnPointerExit,
                                                "OnPointerExit");
  // Switched between the two loops: exit handlers see the old object in pointerEnter, enter
  // handlers the new one.
  data.pointerEnter = newEnter;
  for (size_t i = enters; i < end; ++i)
    Send<IPointerEnterHandler>(world_, hoverChanges_[i].get(), data, &IPointerEnterHandler::OnPointerEnter,
                                                 "OnPointerEnter");
  // Cuts the stack back to where this call began, leaving the entries of an outer call untouched.
  hoverChanges_.resize(exits);
}

}  // namespace engine
