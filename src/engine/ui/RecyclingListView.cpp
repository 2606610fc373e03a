/*
 * Shows a long list with a small pool of cells that are moved from row to row as the content
 * scrolls. Reload turns row sizes into start positions, sizes the content and fits the old scroll
 * distance to it; UpdateCells then compares the visible window with those positions and rebinds
 * cells. Cells are filled either by the dataSource callback or by a source component, which asks
 * back for cells through GetCellView. Scrolling, tweens and LateUpdate all move the content first
 * and update the cells afterwards, so the cells follow the position just set.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/IScrollerDataSource.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Runs from 0 to 1 with its midpoint at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

// Keeps an exception from caller-supplied code from cutting a cell update short. What `f` would
// have assigned keeps its earlier value, so callers set a usable default first.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("RecyclingListView ") + what + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("RecyclingListView ") + what + ": unknown exception");
  }
}

}  // namespace

RectTransform* RecyclingListView::container() const {
  ScrollRect* s = scrollRect.get();
  return s ? s->content.get() : nullptr;
}

// --- layout -----------------------------------------------------------------------

void RecyclingListView::Layout(std::vector<float> sizes) {
  // Lengths below zero would let row ends run backwards, and the binary searches over starts and
  // ends need them in order. With paddingStart 10, spacing 5 and sizes 20 and 30, the starts are
  // 10 and 35.
  for (float& s : sizes)
    if (!(s >= 0)) s = 0;  // negative or NaN lengths take no room
  sizes_ = std::move(sizes);
  starts_.resize(sizes_.size());
  float at = paddingStart;
  for (size_t i = 0; i < sizes_.size(); ++i) {
    starts_[i] = at;
    at += sizes_[i] + spacing;
  }
}

float RecyclingListView::RowStart(int index) const {
  if (index < 0 || index >= count()) return paddingStart;
  return starts_[index];
}

float RecyclingListView::RowSize(int index) const {
  if (index < 0 || index >= count()) return 0;
  return sizes_[index];
}

float RecyclingListView::ContentLength() const {
  if (sizes_.empty()) return paddingStart + paddingEnd;
  // No spacing follows the last row.
  return starts_.back() + sizes_.back() + paddingEnd;
}

// Measures the viewport in the content's local space, so scale between the two drops out. With the
// content's top at 0 and the view running from -120 down to -420, scrolled is 120 and length is
// 300. Scrolled goes negative when the content is pulled past its start. Use `out` only when this
// returns true.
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

// A row ending exactly at `position` is not counted: for rows 0..20 and 20..40, position 20 gives
// row 1. Returns count() when no row qualifies, so callers clamp.
int RecyclingListView::FirstRowEndingAfter(float position) const {
  // Row ends grow with the index: the first row whose end lies past `position`.
  int lo = 0, hi = count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (starts_[mid] + sizes_[mid] > position) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// A row starting exactly at `position` is left out: starts 0, 20, 40 with position 40 give row 1.
// Returns -1 when no row starts earlier.
int RecyclingListView::LastRowStartingBefore(float position) const {
  auto it = std::lower_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(it - starts_.begin()) - 1;
}

int RecyclingListView::firstVisibleIndex() const {
  Window win;
  if (count() <= 0 || !GetWindow(&win)) return -1;
  // Clamped because a window dragged beyond either end of the content covers no row there.
  return std::clamp(FirstRowEndingAfter(win.scrolled), 0, count() - 1);
}

int RecyclingListView::lastVisibleIndex() const {
  Window win;
  if (count() <= 0 || !GetWindow(&win)) return -1;
  return std::clamp(LastRowStartingBefore(win.scrolled + win.length), 0, count() - 1);
}

GameObject* RecyclingListView::CellAt(int index) const {
  // Spare and claimed cells hold marker values in index, so a negative request must not match
  // them.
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

// --- lifecycle --------------------------------------------------------------------

void RecyclingListView::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
}

void RecyclingListView::OnEnable() {
  ScrollRect* s = scrollRect.get();
  if (!s) return;
  // The listener holds a Ref instead of a bare this, so a call that comes after the list is
  // destroyed finds nothing.
  Ref<RecyclingListView> self(this);
  listenerId_ = s->onValueChanged.AddListener([self](Vec2) {
    if (RecyclingListView* list = self.get(); list && list->isActiveAndEnabled()) list->UpdateCells(false);
  });
}

void RecyclingListView::OnDisable() {
  if (ScrollRect* s = scrollRect.get(); s && listenerId_) s->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
  // A list enabled again stays where it is instead of finishing an old jump.
  tween_.active = false;
}

void RecyclingListView::LateUpdate() {
  if (tween_.active) {
    ScrollRect* s = scrollRect.get();
    Window win;
    // A drag takes over from the tween, and without a window there is nothing to measure the move
    // against.
    if ((s && s->dragging()) || !GetWindow(&win)) {
      tween_.active = false;
    } else {
      tween_.elapsed += Time::unscaledDeltaTime();
      // The duration is above zero here, because JumpToDataIndex handles other times at once
      // without starting a tween.
      float t = std::clamp(tween_.elapsed / tween_.duration, 0.0f, 1.0f);
      if (t >= 1) tween_.active = false;
      MoveContent(tween_.from + (tween_.to - tween_.from) * EaseInOutQuad(t), win);
    }
  }
  // Runs each frame as well as on scroll events, since the viewport can change size without the
  // scroll value changing.
  UpdateCells(false);
}

// --- data source ------------------------------------------------------------------

void RecyclingListView::SetDataSource(IScrollerDataSource* source) {
  // The source is kept as a Component reference, which can tell when the object has gone;
  // GetDataSource casts it back. Null clears the source, and so does one that is not a Component,
  // with an error logged.
  auto* component = dynamic_cast<Component*>(source);
  if (source && !component) Log::Error("RecyclingListView: a data source must be a Component");
  dataSourceObject_ = Ref<Component>(component);
}

IScrollerDataSource* RecyclingListView::GetDataSource() const {
  return dynamic_cast<IScrollerDataSource*>(dataSourceObject_.get());
}

void RecyclingListView::ReloadData() {
  IScrollerDataSource* source = GetDataSource();
  std::vector<float> sizes;
  if (source) {
    int rows = 0;
    // A throw leaves rows at 0 and the list empty; a throw from GetCellViewSize below leaves just
    // that row at size 0.
    Guarded("GetNumberOfCells", [&] { rows = source->GetNumberOfCells(this); });
    sizes.resize(static_cast<size_t>(std::max(0, rows)));
    for (int i = 0; i < rows; ++i) Guarded("GetCellViewSize", [&] { sizes[i] = source->GetCellViewSize(this, i); });
  }
  Reload(std::move(sizes));
}

void RecyclingListView::ReloadData(int count) { Reload(std::vector<float>(std::max(0, count), cellSize)); }

void RecyclingListView::Reload(std::vector<float> sizes) {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  if (ScrollRect* s = scrollRect.get()) {
    s->vertical = direction == Direction::Vertical;
    s->horizontal = direction == Direction::Horizontal;
  }
  // A running tween aims at a position computed from the old rows.
  tween_.active = false;
  // Taken before Layout and SizeContent, which change the edge that scrolled is measured from.
  Window before;
  bool had = GetWindow(&before);
  Layout(std::move(sizes));
  SizeContent();
  // Keeps the distance scrolled, within the new length.
  if (had) {
    Window win;
    // The window is measured again because resizing may have moved the content. Scrolled 500 in
    // content now 600 long, with a window of 300, ends at 300.
    if (GetWindow(&win)) MoveContent(before.scrolled, win);
  }
  UpdateCells(true);
}

// Meant to be called by the data source while it answers GetCellView for a row. Reuses a spare
// cell made from the same template, or instantiates one. The claimed mark keeps a second request
// in the same pass from getting the same cell; UpdateSourceCells replaces it with the row's index,
// and UpdateCells frees a cell that was never returned.
ListCellView* RecyclingListView::GetCellView(ListCellView* cellTemplate) {
  if (!cellTemplate) return nullptr;
  GameObject* source = cellTemplate->gameObject();
  GameObject* cell = nullptr;
  for (auto& c : cells_) {
    if (c.index != kSpare || !(c.source == source)) continue;
    GameObject* go = c.object.get();
    if (!go || !go->GetComponent<ListCellView>()) continue;
    c.index = kClaimed;
    cell = go;
    break;
  }
  if (!cell) {
    cell = Instantiate(*source, container());
    if (!cell || !cell->GetComponent<ListCellView>()) return nullptr;
    cells_.push_back({Ref<GameObject>(cell), Ref<GameObject>(source), kClaimed});
  }
  // Active before it is filled, so its own creation steps run first.
  if (!cell->activeSelf()) cell->SetActive(true);
  return cell->GetComponent<ListCellView>();
}

void RecyclingListView::SetContainerLocalZ(float z) {
  RectTransform* content = container();
  if (!content) return;
  Vec3 p = content->localPosition();
  p.z = z;
  content->set_localPosition(p);
}

float RecyclingListView::containerLocalZ() const {
  RectTransform* content = container();
  return content ? content->localPosition().z : 0;
}

// --- scrolling --------------------------------------------------------------------

float RecyclingListView::MaxScroll(const Window& win) const { return std::max(0.0f, ContentLength() - win.length); }

// Moves by the difference from the measured position, so `win` must be current: a second move with
// the same window would add the difference twice. From scrolled 100 to target 250, a vertical
// content goes up by 150 and a horizontal one goes left by 150.
void RecyclingListView::MoveContent(float target, const Window& win) {
  RectTransform* content = container();
  if (!content) return;
  float to = std::clamp(target, 0.0f, MaxScroll(win));
  Vec2 ap = content->anchoredPosition();
  if (direction == Direction::Vertical) ap.y += to - win.scrolled;
  else ap.x -= to - win.scrolled;
  content->set_anchoredPosition(ap);
}

void RecyclingListView::ScrollTo(float target, const Window& win) {
  MoveContent(target, win);
  // Leftover inertia would otherwise carry the content away from the target.
  if (ScrollRect* s = scrollRect.get()) s->StopMovement();
  UpdateCells(false);
}

void RecyclingListView::ScrollToIndex(int index, float offset) {
  Window win;
  if (!GetWindow(&win)) return;
  tween_.active = false;
  // An index past the last row is extrapolated with the uniform stride: paddingStart 10, stride 50
  // and index 20 give 1010. MoveContent then clamps it to the real end.
  float start = index < count() ? RowStart(std::max(0, index)) : paddingStart + std::max(0, index) * stride();
  ScrollTo(start + offset, win);
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        TweenType tweenType, float tweenTime) {
  Window win;
  if (!GetWindow(&win)) return;
  tween_.active = false;
  float target = 0;
  if (count() > 0) {
    int row = std::clamp(dataIndex, 0, count() - 1);
    // scrollerOffset is a fraction of the window and cellOffset a fraction of the row. A row at
    // 1000 of size 100 in a window of 400, with both at 0.5, gives 1000 - 200 + 50 = 850, which
    // centres the row.
    target = RowStart(row) - scrollerOffset * win.length + cellOffset * RowSize(row);
    // Leaves the gap before the row in view; for row 0 that gap is the start padding.
    if (useSpacing) target -= row == 0 ? paddingStart : spacing;
  }
  target = std::clamp(target, 0.0f, MaxScroll(win));
  // Written as a negation so that a NaN time also jumps at once.
  if (tweenType == TweenType::immediate || !(tweenTime > 0)) {
    ScrollTo(target, win);
    return;
  }
  if (ScrollRect* s = scrollRect.get()) s->StopMovement();
  // Nothing moves yet; LateUpdate advances the tween. The target was clamped above, so the easing
  // does not spend its time beyond the end.
  tween_ = {true, win.scrolled, target, 0, tweenTime};
}

// --- cells ------------------------------------------------------------------------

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

void RecyclingListView::RefreshVisibleCells() {
  // Without a source component the only way to refresh is to run the fill callback again. With
  // one, the cells refresh themselves and the source is not asked.
  if (!usesDataSource()) {
    UpdateCells(true);
    return;
  }
  for (auto& c : cells_) {
    if (c.index < 0) continue;
    GameObject* go = c.object.get();
    ListCellView* view = go ? go->GetComponent<ListCellView>() : nullptr;
    if (view) Guarded("RefreshCellView", [&] { view->RefreshCellView(); });
  }
}

GameObject* RecyclingListView::MakeCell() {
  RectTransform* content = container();
  GameObject* cell = nullptr;
  // A live template object takes precedence over the template asset.
  if (GameObject* live = cellTemplate.get()) {
    cell = Instantiate(*live, content);
  } else if (cellTemplateAsset) {
    cell = Instantiate(*cellTemplateAsset, content);
  }
  if (!cell) return nullptr;
  if (!cell->activeSelf()) cell->SetActive(true);
  return cell;
}

// Sets only the scroll axis and leaves the cross axis as the template has it. The pivot is allowed
// for: start 100, length 40 and pivot y 0.5 give y -120, the middle of the row.
void RecyclingListView::Place(GameObject* cell, int index) const {
  RectTransform* rt = cell ? cell->rectTransform() : nullptr;
  if (!rt) return;
  float start = RowStart(index), length = RowSize(index);
  Vec2 lo = rt->anchorMin(), hi = rt->anchorMax(), size = rt->sizeDelta(), ap = rt->anchoredPosition();
  if (direction == Direction::Vertical) {
    lo.y = hi.y = 1;
    size.y = length;
    ap.y = -start - length * (1 - rt->pivot().y);
  } else {
    lo.x = hi.x = 0;
    size.x = length;
    ap.x = start + length * rt->pivot().x;
  }
  rt->set_anchorMin(lo);
  rt->set_anchorMax(hi);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(ap);
}

void RecyclingListView::Fill(GameObject* cell, int index) {
  if (!dataSource) return;
  Guarded("data source", [&] { dataSource(cell, index); });
}

void RecyclingListView::UpdateCells(bool refill) {
  // Cells destroyed from outside are dropped first, so the passes below do not count a row as
  // shown by a dead object.
  std::erase_if(cells_, [](const Cell& c) { return !c.object; });
  Window win;
  if (!GetWindow(&win)) return;
  if (usesDataSource()) UpdateSourceCells(refill, win);
  else UpdateFilledCells(refill, win);
  // Rows that kept their cell are placed again too, as a reload may have changed their start or
  // size.
  for (auto& c : cells_) {
    GameObject* go = c.object.get();
    if (!go) continue;
    if (c.index == kClaimed) c.index = kSpare;  // handed out but not returned for a row
    if (c.index < 0) {
      if (go->activeSelf()) go->SetActive(false);
    } else {
      Place(go, c.index);
    }
  }
}

void RecyclingListView::UpdateFilledCells(bool refill, const Window& win) {
  const int rows = count();
  // One more than fits, because a window rarely starts on a row edge: length 300 with stride 50
  // gives 7 cells.
  const int pool = std::min(rows, static_cast<int>(std::ceil(win.length / stride())) + 1);
  // Near the end the range is shifted back to keep the pool full. With 100 rows, 7 cells and row
  // 94 first in view, it covers 93 to 99.
  int first = std::clamp(FirstRowEndingAfter(win.scrolled), 0, std::max(0, rows - pool));
  int end = first + pool;  // exclusive

  // Cells whose row stays keep it; the others are free for the new rows.
  std::vector<size_t> free;
  for (size_t k = 0; k < cells_.size(); ++k) {
    Cell& c = cells_[k];
    // Spare cells also land here, as their negative index lies below first.
    if (c.index < first || c.index >= end) {
      c.index = kSpare;
      free.push_back(k);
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
    size_t slot;
    if (!free.empty()) {
      slot = free.back();
      free.pop_back();
    } else {
      GameObject* made = MakeCell();
      // With no template to copy, the remaining rows would fail in the same way.
      if (!made) return;
      // The empty source marks a cell made by the list itself, which GetCellView does not match to
      // a template.
      cells_.push_back({Ref<GameObject>(made), {}, kSpare});
      slot = cells_.size() - 1;
    }
    cells_[slot].index = i;
    GameObject* go = cells_[slot].object.get();
    if (!go->activeSelf()) go->SetActive(true);
    Place(go, i);
    // Filled even without a refill, as a reused cell still shows its former row.
    Fill(go, i);
  }
}

void RecyclingListView::UpdateSourceCells(bool refill, const Window& win) {
  IScrollerDataSource* source = GetDataSource();
  const int rows = count();
  // With no rows this range is empty, so the loop below frees the cells and the next one does
  // nothing.
  int first = 0, last = -1;
  if (rows > 0) {
    first = std::clamp(FirstRowEndingAfter(win.scrolled), 0, rows - 1);
    last = std::clamp(LastRowStartingBefore(win.scrolled + win.length), first, rows - 1);
  }
  // Rows that leave (all of them on a refill) give their cells back first,
  // so the source gets them again for the rows that come.
  for (auto& c : cells_)
    if (c.index >= 0 && (refill || c.index < first || c.index > last)) c.index = kSpare;
  // Checked after the rows are released, so a list whose source is gone hides its cells instead of
  // leaving stale ones.
  if (!source) return;
  for (int i = first; i <= last; ++i) {
    bool shown = false;
    for (auto& c : cells_)
      if (c.index == i) shown = true;
    if (shown) continue;
    ListCellView* view = nullptr;
    Guarded("GetCellView", [&] { view = source->GetCellView(this, i, i - first); });
    GameObject* go = view ? view->gameObject() : nullptr;
    // Looked up only after the source call, since GetCellView can grow cells_ and invalidate
    // pointers into it.
    Cell* mine = nullptr;
    for (auto& c : cells_)
      if (go && c.object.get() == go) mine = &c;
    if (!mine) {
      if (view) Log::Error("RecyclingListView: GetCellView gave a cell this list did not hand out");
      continue;
    }
    mine->index = i;
    view->dataIndex = i;
    // Counted from the first visible row at this moment; a row that stays in view keeps its number
    // as the list scrolls.
    view->cellIndex = i - first;
    if (!go->activeSelf()) go->SetActive(true);
    Place(go, i);
  }
}

// The pool's entries are remapped along with the settings, because a copied list must not drive
// the cells of the list it was copied from.
void RecyclingListView::RemapReferences(const CloneMap& map) {
  map.Remap(scrollRect);
  map.Remap(cellTemplate);
  map.Remap(dataSourceObject_);
  for (auto& c : cells_) {
    map.Remap(c.object);
    map.Remap(c.source);
  }
}

}  // namespace engine
