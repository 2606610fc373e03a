/*
 * A queue of waiting objects laid out as a ring. Queue writes at the tail, while GetItem reads at
 * the head, wraps with a modulo and shows the item. When nothing live is waiting, GetItem has
 * AddItems build one, and both return paths run Tidy before queuing. An item must be returned once
 * per taking, since Queue does not look for duplicates.
 */
#include "modes/skipstone/Pool.h"

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"

namespace Skipstone {

void Pool::Awake() {
  // Items queued before waking count towards the start amount: with startAmount 3 and 1 waiting, 2
  // are made.
  if (startAmount > static_cast<int>(count_)) AddItems(startAmount - static_cast<int>(count_));
}

void Pool::AddItems(int count) {
  if (!itemPrefab) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* item = engine::Instantiate(*itemPrefab, transform());
    item->SetActive(false);
    Queue(item);
  }
}

engine::GameObject* Pool::GetItem() {
  // An item destroyed elsewhere while it waited is dropped.
  while (count_ > 0 && !ring_[head_]) {
    head_ = (head_ + 1) % ring_.size();
    --count_;
  }
  if (count_ == 0) AddItems(1);
  if (count_ == 0) return nullptr;
  engine::GameObject* item = ring_[head_].get();
  ring_[head_] = {};
  head_ = (head_ + 1) % ring_.size();
  --count_;
  item->SetActive(true);
  return item;
}

void Pool::Tidy(engine::GameObject& item) const {
  if (itemPrefab) item.set_name(itemPrefab->name());
  if (auto* animator = item.GetComponent<engine::Animator>(); animator && animator->HasParameter(kPerfectTrigger))
    animator->ResetTrigger(kPerfectTrigger);
}

void Pool::ReturnItem(engine::GameObject* item, bool active) {
  if (!item) return;
  Tidy(*item);
  item->SetActive(active);
  Queue(item);
}

void Pool::ReturnItem(engine::GameObject* item) {
  if (!item) return;
  Tidy(*item);
  Queue(item);
}

void Pool::Queue(engine::GameObject* item) {
  if (count_ == ring_.size()) {
    // Grows by doubling, the waiting items unrolled to the front.
    std::vector<engine::Ref<engine::GameObject>> grown(ring_.empty() ? 8 : ring_.size() * 2);
    // Copying from the head keeps the order: with 8 slots full and head_ 6, slots 6, 7, 0 become
    // 0, 1, 2.
    for (size_t i = 0; i < count_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
    ring_ = std::move(grown);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = engine::Ref<engine::GameObject>(item);
  ++count_;
}

void Pool::RemapReferences(const engine::CloneMap& map) {
  map.Remap(itemPrefab);
  // A copy of a pool starts empty: the items are the original's children.
  ring_.clear();
  head_ = count_ = 0;
}

}  // namespace Skipstone
