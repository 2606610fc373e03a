#pragma once
// NoteThemeData: a note theme, the component at the root of a "notes/" + id
// template: its tap area (an object with a TapAreaController) and its short
// and long note templates, all children of the theme object. Set-up copies
// the tap area's lane sprites into a stage's own tap area, or takes the
// theme's tap area when the stage has none, and plays the theme's notes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NoteThemeData : public engine::Component {
  ENGINE_COMPONENT(NoteThemeData)

 public:
  engine::Ref<engine::GameObject> tapArea;
  engine::Ref<engine::GameObject> shortNote;
  engine::Ref<engine::GameObject> longNote;

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(tapArea);
    map.Remap(shortNote);
    map.Remap(longNote);
  }
};
