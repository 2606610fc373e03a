/*
 * Keeps a duplicate-free list of detectors and turns box overlaps into OnTrigger calls.
 * Registration edits the same list that FixedUpdate walks by index, while each detector's own
 * otherColliders carries the overlap state from one step to the next, so the manager itself
 * remembers no pairs.
 */
#include "ui/UIColliderDetectorManager.h"

#include <algorithm>

void UIColliderDetectorManager::RegistorDetector(UIColliderDetector* detector) {
  if (!detector) return;
  engine::Ref<UIColliderDetector> ref(detector);
  if (std::find(detectors.begin(), detectors.end(), ref) == detectors.end()) detectors.push_back(ref);
}

void UIColliderDetectorManager::UnRegistorDetector(UIColliderDetector* detector) {
  if (!detector) return;
  std::erase(detectors, engine::Ref<UIColliderDetector>(detector));
}

bool UIColliderDetectorManager::Overlaps(const UIColliderDetector& a, const UIColliderDetector& b) {
  const engine::BoxCollider2D* boxA = a.boxCollider.get();
  const engine::BoxCollider2D* boxB = b.boxCollider.get();
  if (!boxA || !boxB) return false;
  const engine::Rect ra = boxA->bounds().rect();
  const engine::Rect rb = boxB->bounds().rect();
  return ra.xMin() < rb.xMax() && ra.xMax() > rb.xMin() && ra.yMin() < rb.yMax() && ra.yMax() > rb.yMin();
}

void UIColliderDetectorManager::FixedUpdate() {
  for (size_t i = 0; i < detectors.size(); ++i) {
    for (size_t j = 0; j < detectors.size(); ++j) {
      if (i == j) continue;
      // Copies, not references into the vector: OnTrigger may register or unregister detectors,
      // which can reallocate the list or shift its elements.
      const engine::Ref<UIColliderDetector> a = detectors[i];
      const engine::Ref<UIColliderDetector> b = detectors[j];
      if (!a || !b) continue;
      if (a->triggers.empty() || !a->ListensFor(b->myID)) continue;
      if (!a->boxCollider || !b->boxCollider) continue;
      auto& partners = a->otherColliders;
      if (!Overlaps(*a, *b)) {
        std::erase(partners, b);
        continue;
      }
      if (std::find(partners.begin(), partners.end(), b) != partners.end()) continue;
      a->OnTrigger();
      // Tested again because the actions just run may have ended this detector; the partner is
      // recorded only if it is still there.
      if (a) a->otherColliders.push_back(b);
    }
  }
}
