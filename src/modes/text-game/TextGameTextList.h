#pragma once
// TextGameTextList: one record of the letter game's text table: the seconds
// a text of this record gets (also its gate: the record takes part only when
// `time` is at most the maximum asked for), its weight in the draw (the
// weights of a table need not add up to anything), and the texts one of
// which is drawn with equal chance. A record without texts never takes part.
#include <string>
#include <vector>

struct TextGameTextList {
  float time = 0;
  float percent = 0;
  std::vector<std::string> listText;
};
