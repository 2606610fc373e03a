#pragma once
// SomethingWentWrong: a warning panel with one label. ShowWarning writes the
// text as given and opens the panel (its own object); on an open panel it
// only replaces the text. Hide closes it and keeps the text; the panel's
// close control calls it. The label renders rich-text colour tags and line
// breaks, which the lockers' unlock conditions use.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SomethingWentWrong : public engine::Component {
  ENGINE_COMPONENT(SomethingWentWrong)

 public:
  engine::Ref<engine::Text> txtContent;

  void ShowWarning(const std::string& text);
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(txtContent); }
};
