#include "engine/ui/LayoutTracker.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/ReserveRoom.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

bool Before(const HandleId& a, const HandleId& b) {
  return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
}

bool Contains(const std::vector<HandleId>& sorted, const HandleId& id) {
  auto it = std::lower_bound(sorted.begin(), sorted.end(), id, Before);
  return it != sorted.end() && *it == id;
}

// Where a component stands among its object's components.
size_t IndexOn(const GameObject& object, const Component* component) {
  const auto& all = object.components();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == component) return i;
  return all.size();
}

}  // namespace

LayoutTracker::LayoutTracker(World& world) : world_(world) {
  // Root canvases come and go with popups: room for a busy screen's, so a
  // first popup does not grow these lists in a played frame.
  referencePixels_.reserve(kRootCanvasRoom);
  pass_.rootCanvasObjects.reserve(kRootCanvasRoom);
}

void LayoutTracker::MakeRoomForCanvases(size_t count) {
  ReserveRoom(referencePixels_, count);
  ReserveRoom(pass_.rootCanvasObjects, count);
}

LayoutTracker& LayoutTracker::Current() {
  // Asked for every child of every layout group in a pass, so the current
  // world's tracker is remembered with the world's epoch (never reused by a
  // later world) instead of being looked up among its services each time.
  struct Remembered {
    uint64_t epoch = 0;
    LayoutTracker* tracker = nullptr;
  };
  static Remembered remembered;
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { remembered = {}; });
    return true;
  }();
  (void)resetRegistered;
  World* world = World::Current();
  if (!remembered.tracker || remembered.epoch != world->epoch())
    remembered = {world->epoch(), &world->Service<LayoutTracker>()};
  return *remembered.tracker;
}

uint64_t LayoutTracker::KeyOf(const GameObject& object) {
  const HandleId id = object.handle();
  return uint64_t{id.slot} << 32 | id.generation;
}

bool LayoutTracker::Part::live() const {
  const Component* c = component.get();
  return c && c->isActiveAndEnabled();
}

void LayoutTracker::Join(Component& component, const LayoutRoles& roles) {
  GameObject* object = component.gameObject();
  if (!object) return;
  std::vector<Part>& parts = parts_[KeyOf(*object)];
  // Kept in component order: the passes run the components of an object in
  // that order, as they did when they walked the component list.
  const size_t index = IndexOn(*object, &component);
  auto at = std::find_if(parts.begin(), parts.end(), [&](const Part& p) {
    return IndexOn(*object, p.component.get()) > index;
  });
  parts.insert(at, Part{Ref<Component>(&component), roles});
  if (LayoutInputs* inputs = roles.inputs) {
    inputs->LayoutInputsChanged();  // takes the values as they are
    inputs->watchIndex_ = watched_.size();
    watched_.push_back({Ref<Component>(&component), inputs});
  }
}

void LayoutTracker::Leave(Component& component) {
  GameObject* object = component.gameObject();
  if (!object) return;
  auto it = parts_.find(KeyOf(*object));
  if (it == parts_.end()) return;
  for (const Part& part : it->second) {
    LayoutInputs* inputs = part.component.get() == &component ? part.roles.inputs : nullptr;
    if (!inputs || inputs->watchIndex_ >= watched_.size()) continue;
    // Swapped with the last entry, which takes its place.
    const size_t index = inputs->watchIndex_;
    watched_[index] = watched_.back();
    watched_[index].inputs->watchIndex_ = index;
    watched_.pop_back();
    inputs->watchIndex_ = SIZE_MAX;
  }
  std::erase_if(it->second, [&](const Part& p) { return p.component.get() == &component || !p.component; });
  if (it->second.empty()) parts_.erase(it);
}

std::span<const LayoutTracker::Part> LayoutTracker::PartsOf(const GameObject& object) const {
  auto it = parts_.find(KeyOf(object));
  if (it == parts_.end()) return {};
  return it->second;
}

bool LayoutTracker::PlacesChildren(const GameObject& object) const {
  for (const Part& part : PartsOf(object))
    if (part.roles.placesChildren && part.live()) return true;
  return false;
}

void LayoutTracker::NoteChangedInputs() {
  for (const Watched& watched : watched_) {
    const Component* c = watched.component.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (watched.inputs->LayoutInputsChanged()) world_.NoteRectChanged(*c->gameObject());
  }
}

void LayoutTracker::NoteChangedReferencePixels(std::span<const Ref<Canvas>> roots) {
  std::erase_if(referencePixels_, [](const auto& seen) { return !seen.first; });
  for (const Ref<Canvas>& root : roots) {
    Canvas* canvas = root.get();
    if (!canvas) continue;
    auto seen = std::find_if(referencePixels_.begin(), referencePixels_.end(),
                             [&](const auto& s) { return s.first.get() == canvas; });
    if (seen == referencePixels_.end()) {
      referencePixels_.emplace_back(root, canvas->referencePixelsPerUnit);
    } else if (seen->second != canvas->referencePixelsPerUnit) {
      seen->second = canvas->referencePixelsPerUnit;
      world_.NoteRectChanged(*canvas->gameObject());
    }
  }
}

RectTransform* LayoutTracker::LayoutRootOf(RectTransform& rect, const Pass& pass) const {
  auto isRootCanvas = [&](const GameObject& object) { return Contains(pass.rootCanvasObjects, object.handle()); };
  RectTransform* root = &rect;
  GameObject* at = rect.gameObject();
  if (!at) return nullptr;
  while (!isRootCanvas(*at)) {
    GameObject* parent = at->parent();
    RectTransform* parentRect = parent ? parent->rectTransform() : nullptr;
    if (!parentRect || !PlacesChildren(*parent)) break;
    root = parentRect;
    at = parent;
  }
  for (const GameObject* up = root->gameObject(); up; up = up->parent())
    if (isRootCanvas(*up)) return root;
  return nullptr;
}

void LayoutTracker::RebuildOutermost(Pass& pass) {
  std::sort(pass.roots.begin(), pass.roots.end(),
            [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Before(a.id(), b.id()); });
  pass.roots.erase(std::unique(pass.roots.begin(), pass.roots.end(),
                               [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return a.id() == b.id(); }),
                   pass.roots.end());
  // The handles of the roots' objects, to find a root inside another.
  std::vector<HandleId>& objects = pass.rootObjects;
  objects.clear();
  for (const Ref<RectTransform>& root : pass.roots)
    if (RectTransform* r = root.get()) objects.push_back(r->gameObject()->handle());
  std::sort(objects.begin(), objects.end(), Before);
  for (const Ref<RectTransform>& root : pass.roots) {
    RectTransform* r = root.get();
    if (!r) continue;
    bool inner = false;
    for (const GameObject* up = r->gameObject()->parent(); up && !inner; up = up->parent())
      inner = Contains(objects, up->handle());
    if (!inner) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
  }
}

void LayoutTracker::Update(std::span<const Ref<Canvas>> roots) {
  // A layout pass may force an update of its own: that one gets lists of
  // its own, as these are still being walked.
  Pass nested;
  Pass& pass = updating_ ? nested : pass_;
  const bool outer = !updating_;
  updating_ = true;
  NoteChangedInputs();
  NoteChangedReferencePixels(roots);
  world_.TakeChangedRects(pass.noted);
  pass.rootCanvasObjects.clear();
  for (const Ref<Canvas>& root : roots)
    if (Canvas* canvas = root.get()) pass.rootCanvasObjects.push_back(canvas->gameObject()->handle());
  std::sort(pass.rootCanvasObjects.begin(), pass.rootCanvasObjects.end(), Before);
  pass.roots.clear();
  for (const Ref<RectTransform>& noted : pass.noted)
    if (RectTransform* rect = noted.get())
      if (RectTransform* root = LayoutRootOf(*rect, pass)) pass.roots.emplace_back(root);
  RebuildOutermost(pass);
  pass.noted.clear();
  if (outer) updating_ = false;
}

}  // namespace engine
