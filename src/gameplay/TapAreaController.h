#pragma once
// TapAreaController: the tap area of a stage or note theme: four lane
// targets, each with a first-layer sprite (the target, tinted by the note
// colour) and an optional second-layer sprite, in lane order. It is a beat
// listener; the touch work adds its presses and its sprite taps.
// ChangeLayer1/ChangeLayer2 set the drawing order of every sprite of one
// layer, so that a mode can draw the tap area over or under its notes.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/IBeatTickListener.h"

class TapAreaController : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(TapAreaController)

 public:
  std::array<engine::Ref<engine::SpriteRenderer>, 4> sNotesLayer1;
  std::array<engine::Ref<engine::SpriteRenderer>, 4> sNotesLayer2;
  int beats = 0;

  void ChangeLayer1(int order) { SetOrder(sNotesLayer1, order); }
  void ChangeLayer2(int order) { SetOrder(sNotesLayer2, order); }

  void Tick(int /*bpm*/) override { ++beats; }
  void RemapReferences(const engine::CloneMap& map) override {
    for (auto& lane : sNotesLayer1) map.Remap(lane);
    for (auto& lane : sNotesLayer2) map.Remap(lane);
  }

 private:
  static void SetOrder(const std::array<engine::Ref<engine::SpriteRenderer>, 4>& layer, int order) {
    for (const auto& lane : layer)
      if (lane) lane->sortingOrder = order;
  }
};
