#pragma once
// PanelColours: the palette the menu screens' panels are built in. Each
// colour has its one home here, so a screen built later matches the others
// and a change of look is made once.
#include "engine/core/Math.h"

class PanelColours {
 public:
  PanelColours() = delete;

  // A menu screen's plain button.
  static constexpr engine::Color kButton{0.25f, 0.2f, 0.4f, 1};
  // A menu screen's page or popup, behind its rows and buttons.
  static constexpr engine::Color kPanel{0.16f, 0.13f, 0.28f, 1};
  // Captions on the light rows and input fields.
  static constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1};
  // An input field's box, and the hint it shows while empty.
  static constexpr engine::Color kField{1, 1, 1, 0.9f};
  static constexpr engine::Color kHint{0.45f, 0.45f, 0.45f, 1};

  // The gear pages (weapons, guns) over the whole screen.
  static constexpr engine::Color kGearPage{0.1f, 0.08f, 0.2f, 0.98f};
  // A cell of the looks and gear lists, and its marks: the frame of the
  // selected cell, the dot of the one in use, the cover of a locked one.
  static constexpr engine::Color kCell{0.22f, 0.2f, 0.35f, 1};
  static constexpr engine::Color kSelectedMark{0.98f, 0.94f, 0.45f, 1};
  static constexpr engine::Color kInUseMark{0.35f, 0.9f, 0.45f, 1};
  static constexpr engine::Color kCellLock{0.05f, 0.05f, 0.08f, 0.7f};
  // The darker cover, with a caption, over a locked card or song control.
  static constexpr engine::Color kCardLock{0.05f, 0.05f, 0.08f, 0.8f};
};
