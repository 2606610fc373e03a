#pragma once
// HealthBarSelectCell: a health-bar list cell that shows a small live copy
// of its skin's bar in place of the icon. At its first frame it does the
// base cell's start, then loads its resource (ShowHealthBar): each loaded
// template becomes a copy under the cell, its ShowAnimation removed before
// it is shown, at kCopyScale and kCopyPosition, with HealthBar::Init called
// once, and the icon hidden. A skin that does not load (the empty default
// resource included) leaves the icon; the cell works as any other.
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "select/CharacterSelectCell.h"

class HealthBarSelectCell : public CharacterSelectCell {
  ENGINE_COMPONENT(HealthBarSelectCell)

 public:
  static constexpr float kCopyScale = 0.35f;
  static constexpr engine::Vec3 kCopyPosition{0, 15, 0};

  engine::Ref<engine::GameObject> copy;

  void Start() override;
  engine::Routine ShowHealthBar();
  void RemapReferences(const engine::CloneMap& map) override;
};
