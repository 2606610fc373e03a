/*
 * Makes the draw list's spare records and answers lookups over a recorded frame. Lookups scan the
 * items in draw order, so the first match is the one drawn earliest; the pointers they return
 * point into the list and hold only until it is recorded into again or cleared.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

const char* DrawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Sprite: return "sprite";
    case DrawKind::Mesh: return "mesh";
    case DrawKind::Image: return "image";
    case DrawKind::Text: return "text";
    case DrawKind::Rect: return "rect";
    case DrawKind::Line: return "line";
  }
  return "?";
}

void DrawList::MakeSpares() {
  // AddRecord comes here when both the list and its spares are used up: an empty list gets 64
  // spares, a full one of 100 gets 100 more.
  const size_t count = std::max(kMinSpares, items.size());
  spareRecords_.reserve(spareRecords_.size() + count);
  spareRuns_.reserve(spareRuns_.size() + count);
  for (size_t i = 0; i < count; ++i) {
    DrawRecord& record = spareRecords_.emplace_back();
    record.name.reserve(kTextRoom);
    record.text.reserve(kTextRoom);
    record.texture.reserve(kTextRoom);
    record.runs.reserve(kRunRoom);
    spareRuns_.emplace_back().text.reserve(kTextRoom);
  }
  // Without this, moving the spares in would still make the list reallocate. It may move the
  // items, so earlier record references end here.
  items.reserve(items.size() + count);
}

const DrawRecord* DrawList::Find(std::string_view name) const {
  for (const auto& r : items)
    if (r.name == name) return &r;
  return nullptr;
}

std::vector<const DrawRecord*> DrawList::FindAll(std::string_view name) const {
  std::vector<const DrawRecord*> out;
  for (const auto& r : items)
    if (r.name == name) out.push_back(&r);
  return out;
}

const DrawRecord* DrawList::FindText(std::string_view fragment) const {
  for (const auto& r : items)
    if (r.kind == DrawKind::Text && r.text.find(fragment) != std::string::npos) return &r;
  return nullptr;
}

int DrawList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<const DrawRecord*> DrawList::OfKind(DrawKind kind) const {
  std::vector<const DrawRecord*> out;
  for (const auto& r : items)
    if (r.kind == kind) out.push_back(&r);
  return out;
}

}  // namespace engine
