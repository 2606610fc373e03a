#pragma once
// WeekSelectItem: the visual of one week on the week selection panel, on a
// template of its own per week ("weekselect/" + week id) or the default one
// ("weekselect/Default").
//   listTrack  one label per track slot; the panel writes song names in
//   character  an optional stage character that the panel's beat clock
//              ticks, so it moves to the beat
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/Character.h"

class WeekSelectItem : public engine::Component {
  ENGINE_COMPONENT(WeekSelectItem)

 public:
  std::vector<engine::Ref<engine::Text>> listTrack;
  engine::Ref<Character> character;

  void RemapReferences(const engine::CloneMap& map) override {
    for (auto& label : listTrack) map.Remap(label);
    map.Remap(character);
  }
};
