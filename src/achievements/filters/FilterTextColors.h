#pragma once
// FilterTextColors: the two colours of the filters' rich texts, red for a
// condition not met (and every comparison symbol of a description), green
// for one met (and the mode name of game-mode texts).
struct FilterTextColors {
  static constexpr char Red[] = "#FF0000";
  static constexpr char Green[] = "#00FF00";
};
