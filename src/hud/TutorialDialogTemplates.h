#pragma once
// TutorialDialogTemplates: the dialogue boxes of the first-launch tutorial,
// registered by path: "maps/TutorialWinDialogCanvas" after a win (a JSON
// script with box states and voices) and "maps/TutorialLoseDialogCanvas"
// after a loss (a text script), and "tutorial-opponent-note" for the
// opponent-note lesson. Each box plays its own script, which takes
// precedence over the path its loader passes. The win and lose boxes carry
// no animator on their own object (the frame's sits on a child), so the
// stage's animation runner waits for their close; they move on by
// themselves, so the tutorial's end never waits on a tap.
// The tutorial stage's start dialogue is a box of the same kind.
#include <string_view>

class MapData;

class TutorialDialogTemplates {
 public:
  TutorialDialogTemplates() = delete;

  static constexpr std::string_view kWinPath = "maps/TutorialWinDialogCanvas";
  static constexpr std::string_view kLosePath = "maps/TutorialLoseDialogCanvas";
  static constexpr std::string_view kOpponentNotePath = "tutorial-opponent-note";

  static void Register();
  // The tutorial stage's start dialogue: a box with no script of its own
  // and no animator, so the stage's animation runner loads it with the
  // stage's dialogue path ("maps/tutorialDialogue"); it moves on by itself.
  static void AddStartDialog(MapData& stage);
};
