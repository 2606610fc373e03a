#pragma once
// UIColliderDetectorManager: the single registry of UIColliderDetectors
// (Singleton<UIColliderDetectorManager>), which compares every registered
// detector with every other once per fixed step, in its FixedUpdate.
//
// The pass: for each position i, and within it each position j, of
// `detectors` (both loops re-read the list's length before every comparison,
// since fired actions may register or unregister detectors), i != j, with A
// at i and B at j held for the rest of the pair: skip when A has no
// triggers, when A does not listen for B's myID, or when either box is not
// known yet (a detector before its Start). Apart: B is forgotten from A's
// otherColliders. Overlapping and B not remembered: A fires, then B is
// remembered. So a detector fires once each time a partner begins to
// overlap it, once per partner, in the registry order of the partners.
//
// Overlaps compares the boxes' current world bounds (z ignored) strictly:
// boxes that only touch along an edge or at a corner do not overlap.
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Ref.h"
#include "ui/UIColliderDetector.h"

class UIColliderDetectorManager : public Singleton<UIColliderDetectorManager> {
  ENGINE_COMPONENT(UIColliderDetectorManager)

 public:
  std::vector<engine::Ref<UIColliderDetector>> detectors;  // registration order, no repeats

  void RegistorDetector(UIColliderDetector* detector);
  void UnRegistorDetector(UIColliderDetector* detector);
  static bool Overlaps(const UIColliderDetector& a, const UIColliderDetector& b);

  void FixedUpdate() override;
};
