#include "engine/ui/RecyclingListView.h"

#include <cmath>
#include <exception>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

RectTransform* RecyclingListView::container() const {
  ScrollRect* s = scrollRect.get();
  return s ? s->content.get() : nullptr;
}

float RecyclingListView::ContentLength() const {
  if (count_ <= 0) return paddingStart + paddingEnd;
  return paddingStart + paddingEnd + count_ * cellSize + (count_ - 1) * spacing;
}

bool RecyclingListView::GetWindow(Window* out) const {
  RectTransform* content = container();
  ScrollRect* s = scrollRect.get();
  RectTransform* view = s ? s->viewRect() : nullptr;
  if (!content || !view) return false;
  Vec3 w[4];
  view->GetWorldCorners(w);  // bl, tl, tr, br
  Vec3 bl = content->InverseTransformPoint(w[0]);
  Vec3 tr = content->InverseTransformPoint(w[2]);
  Rect r = content->rect();
  if (direction == Direction::Vertical) {
    out->scrolled = r.yMax() - tr.y;
    out->length = tr.y - bl.y;
  } else {
    out->scrolled = bl.x - r.xMin();
    out->length = tr.x - bl.x;
  }
  return out->length > 0;
}

int RecyclingListView::PoolSize(float viewLength) const {
  int fit = static_cast<int>(std::ceil(viewLength / stride()));
  return std::min(count_, fit + 1);
}

int RecyclingListView::firstVisibleIndex() const {
  Window win;
  if (count_ <= 0 || !GetWindow(&win)) return -1;
  int first = static_cast<int>(std::floor((win.scrolled - paddingStart - cellSize) / stride())) + 1;
  return std::clamp(first, 0, count_ - 1);
}

int RecyclingListView::lastVisibleIndex() const {
  Window win;
  if (count_ <= 0 || !GetWindow(&win)) return -1;
  int last = static_cast<int>(std::ceil((win.scrolled + win.length - paddingStart) / stride())) - 1;
  return std::clamp(last, 0, count_ - 1);
}

GameObject* RecyclingListView::CellAt(int index) const {
  for (auto& c : cells_)
    if (c.index == index && index >= 0)
      if (GameObject* go = c.object.get(); go && go->activeSelf()) return go;
  return nullptr;
}

std::vector<GameObject*> RecyclingListView::cells() const {
  std::vector<GameObject*> out;
  for (auto& c : cells_)
    if (GameObject* go = c.object.get()) out.push_back(go);
  return out;
}

void RecyclingListView::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
}

void RecyclingListView::OnEnable() {
  ScrollRect* s = scrollRect.get();
  if (!s) return;
  Ref<RecyclingListView> self(this);
  listenerId_ = s->onValueChanged.AddListener([self](Vec2) {
    if (RecyclingListView* list = self.get(); list && list->isActiveAndEnabled()) list->UpdateCells(false);
  });
}

void RecyclingListView::OnDisable() {
  if (ScrollRect* s = scrollRect.get(); s && listenerId_) s->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

void RecyclingListView::LateUpdate() { UpdateCells(false); }

void RecyclingListView::SizeContent() {
  RectTransform* content = container();
  if (!content) return;
  Vec2 pivot = content->pivot();
  Vec2 size = content->sizeDelta();
  if (direction == Direction::Vertical) {
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({pivot.x, 1});
    content->set_sizeDelta({size.x, ContentLength()});
  } else {
    content->set_anchorMin({0, 0});
    content->set_anchorMax({0, 1});
    content->set_pivot({0, pivot.y});
    content->set_sizeDelta({ContentLength(), size.y});
  }
}

void RecyclingListView::ReloadData(int count) {
  count_ = std::max(0, count);
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  if (ScrollRect* s = scrollRect.get()) {
    s->vertical = direction == Direction::Vertical;
    s->horizontal = direction == Direction::Horizontal;
  }
  Window before;
  bool had = GetWindow(&before);
  SizeContent();
  // Keeps the distance scrolled, within the new length.
  if (had) {
    Window win;
    if (GetWindow(&win)) {
      float maxScroll = std::max(0.0f, ContentLength() - win.length);
      float keep = std::clamp(before.scrolled, 0.0f, maxScroll);
      RectTransform* content = container();
      Vec2 ap = content->anchoredPosition();
      if (direction == Direction::Vertical) ap.y += keep - win.scrolled;
      else ap.x -= keep - win.scrolled;
      content->set_anchoredPosition(ap);
    }
  }
  UpdateCells(true);
}

void RecyclingListView::RefreshVisibleCells() { UpdateCells(true); }

void RecyclingListView::ScrollToIndex(int index, float offset) {
  RectTransform* content = container();
  Window win;
  if (!content || !GetWindow(&win)) return;
  float maxScroll = std::max(0.0f, ContentLength() - win.length);
  float target = std::clamp(paddingStart + std::max(0, index) * stride() + offset, 0.0f, maxScroll);
  Vec2 ap = content->anchoredPosition();
  if (direction == Direction::Vertical) ap.y += target - win.scrolled;
  else ap.x -= target - win.scrolled;
  content->set_anchoredPosition(ap);
  if (ScrollRect* s = scrollRect.get()) s->StopMovement();
  UpdateCells(false);
}

GameObject* RecyclingListView::MakeCell() {
  RectTransform* content = container();
  GameObject* cell = nullptr;
  if (GameObject* live = cellTemplate.get()) {
    cell = Instantiate(*live, content);
  } else if (cellTemplateAsset) {
    cell = Instantiate(*cellTemplateAsset, content);
  }
  if (!cell) return nullptr;
  if (!cell->activeSelf()) cell->SetActive(true);
  return cell;
}

void RecyclingListView::Place(GameObject* cell, int index) const {
  RectTransform* rt = cell ? cell->rectTransform() : nullptr;
  if (!rt) return;
  float start = paddingStart + index * stride();
  Vec2 lo = rt->anchorMin(), hi = rt->anchorMax(), size = rt->sizeDelta(), ap = rt->anchoredPosition();
  if (direction == Direction::Vertical) {
    lo.y = hi.y = 1;
    size.y = cellSize;
    ap.y = -start - cellSize * (1 - rt->pivot().y);
  } else {
    lo.x = hi.x = 0;
    size.x = cellSize;
    ap.x = start + cellSize * rt->pivot().x;
  }
  rt->set_anchorMin(lo);
  rt->set_anchorMax(hi);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(ap);
}

void RecyclingListView::Fill(GameObject* cell, int index) {
  if (!dataSource) return;
  try {
    dataSource(cell, index);
  } catch (const std::exception& e) {
    Log::Error(std::string("RecyclingListView data source: ") + e.what());
  } catch (...) {
    Log::Error("RecyclingListView data source: unknown exception");
  }
}

void RecyclingListView::UpdateCells(bool refill) {
  std::erase_if(cells_, [](const Cell& c) { return !c.object; });
  Window win;
  if (!GetWindow(&win)) return;
  int pool = PoolSize(win.length);
  int first = static_cast<int>(std::floor((win.scrolled - paddingStart - cellSize) / stride())) + 1;
  first = std::clamp(first, 0, std::max(0, count_ - pool));
  int end = first + pool;  // exclusive

  // Cells whose row stays keep it; the others are free for the new rows.
  std::vector<Cell*> free;
  for (auto& c : cells_) {
    if (c.index < first || c.index >= end) {
      c.index = -1;
      free.push_back(&c);
    }
  }
  for (int i = first; i < end; ++i) {
    bool shown = false;
    for (auto& c : cells_) {
      if (c.index != i) continue;
      shown = true;
      if (refill) Fill(c.object.get(), i);
      break;
    }
    if (shown) continue;
    Cell* slot = nullptr;
    if (!free.empty()) {
      slot = free.back();
      free.pop_back();
    } else {
      GameObject* made = MakeCell();
      if (!made) return;
      cells_.push_back({Ref<GameObject>(made), -1});
      // push_back may move the vector: the free list points into it.
      free.clear();
      for (auto& c : cells_)
        if (c.index < 0 && c.object.get() != made) free.push_back(&c);
      slot = &cells_.back();
    }
    slot->index = i;
    GameObject* go = slot->object.get();
    if (!go->activeSelf()) go->SetActive(true);
    Place(go, i);
    Fill(go, i);
  }
  for (auto& c : cells_) {
    GameObject* go = c.object.get();
    if (!go) continue;
    if (c.index < 0) {
      if (go->activeSelf()) go->SetActive(false);
    } else {
      Place(go, c.index);
    }
  }
}

void RecyclingListView::RemapReferences(const CloneMap& map) {
  map.Remap(scrollRect);
  map.Remap(cellTemplate);
  for (auto& c : cells_) map.Remap(c.object);
}

}  // namespace engine
