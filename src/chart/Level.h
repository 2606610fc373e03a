#pragma once
// Level: the "song" object of a section-format chart, filled from the keys
// of the same names. Only notes, bpm and speed change the game; the texts
// are carried as read (a value of another JSON type keeps its JSON text).
#include <optional>
#include <string>
#include <vector>

#include "chart/Note.h"

class Level {
 public:
  std::optional<std::string> player1;
  std::optional<std::string> gfVersion;
  std::optional<std::string> gf;
  // The sections, in file order.
  std::vector<Note> notes;
  std::optional<std::string> player2;
  std::optional<std::string> player3;
  std::optional<std::string> player4;
  std::optional<std::string> splashSkin;
  std::string song;
  std::optional<std::string> needsVoices;
  std::optional<std::string> arrowSkin;
  std::optional<std::string> stage;
  std::optional<std::string> validScore;
  // Base tempo (the chart's bpm is this, truncated) and chart speed.
  float bpm = 0;
  float speed = 0;
};
