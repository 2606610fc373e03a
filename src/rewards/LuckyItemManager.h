#pragma once
// LuckyItemManager: the one entry point of the game code to the lucky items
// of a game scene, reached through `ins` (the manager created last; it reads
// empty once that manager is gone, and scenes without lucky items have
// none). Every caller tests `ins` first: without a manager the score boost
// is 1, nothing is protected and touches go to the usual handling.
//
// This form holds no items yet: it answers from its own fields, which the
// scene (or a test) sets, and counts the items asked for by kind. The
// items, their controllers and their activation windows replace the fields
// when the lucky items are built.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "rewards/LuckyItemKind.h"

class LuckyItemManager : public engine::Component {
  ENGINE_COMPONENT(LuckyItemManager)

 public:
  static inline engine::Ref<LuckyItemManager> ins;

  float scoreBoost = 1;                  // the factor on a note's points
  bool isNotLoseHpWhenMissNote = false;  // no health is lost at all
  bool isNotLoseHpWhenTouchWrong = false;
  bool isTouchTaken = false;             // a touch on the press line activates an item
  std::array<int, 2> generatedItems{};   // requests so far, by LuckyItemKind

  void Awake() override;

  // Whether an item took the touch at `point` (world units).
  bool HandleTouch(engine::Vec3 point, bool downToUp);
  float GetScoreBoost() const { return scoreBoost; }
  bool IsNotLoseHpWhenMissNote() const { return isNotLoseHpWhenMissNote; }
  bool IsNotLoseHpWhenTouchWrong() const { return isNotLoseHpWhenTouchWrong; }
  // Asks for one item of `kind`; an unknown kind is ignored.
  void GenerateLuckyItem(LuckyItemKind kind);
};
