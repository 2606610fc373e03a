#pragma once
// TapAreaController: the tap area of a stage or note theme: four lane
// targets, each a first-layer sprite (the target, tinted by the note
// colour), in lane order, and a second layer of sprites of any length (a
// layout with four lanes takes entry i to lane i mod 4). It is a beat
// listener; the touch work adds its presses and its sprite taps.
// ChangeLayer1/ChangeLayer2 set the drawing order of every sprite of one
// layer, so that a mode can draw the tap area over or under its notes.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/IBeatTickListener.h"

class TapAreaController : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(TapAreaController)

 public:
  std::array<engine::Ref<engine::SpriteRenderer>, 4> sNotesLayer1;
  std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer2;
  int beats = 0;

  void ChangeLayer1(int order) { SetOrder(sNotesLayer1, order); }
  void ChangeLayer2(int order) { SetOrder(sNotesLayer2, order); }

  void Tick(int /*bpm*/) override { ++beats; }
  void RemapReferences(const engine::CloneMap& map) override {
    for (auto& lane : sNotesLayer1) map.Remap(lane);
    for (auto& sprite : sNotesLayer2) map.Remap(sprite);
  }

 private:
  template <class Layer>
  static void SetOrder(const Layer& layer, int order) {
    for (const auto& sprite : layer)
      if (sprite) sprite->sortingOrder = order;
  }
};
