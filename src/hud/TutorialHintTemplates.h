#pragma once
// TutorialHintTemplates: the two hints of the tutorial's lessons, registered
// by path: "tutorial-hand" (a hand pointing down at the spot to tap) and
// "tutorial-warning" (a warning marker). Each is one sprite drawn from a
// small pixel pattern, above the notes and the opponent's lesson note.
#include <string_view>

class TutorialHintTemplates {
 public:
  TutorialHintTemplates() = delete;

  static constexpr int kSortingOrder = 210;

  static void Register();
};
