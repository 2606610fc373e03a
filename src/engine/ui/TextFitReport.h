#pragma once
// TextFitReport: a world's watch for labels that lose part of their text.
// A run that wants it makes it (World::Service<TextFitReport>(); the game's
// headless runs do); from then on every Text that draws is judged, and a
// label that does not fit logs one warning for the world's life:
//   text does not fit its box: PATH: "TEXT"
// PATH is the label's object path from its root, TEXT its text (line
// breaks written as \n).
//
// A label is judged in canvas units at its own size: its rectangle and font
// sizes as set, not as drawn, so a label shrunk for a moment by a scale
// tween is judged whole. It fits when its layout keeps every line and, with
// best fit, some size of its range fits (TextLayout::fits). An Overflow
// mode, horizontal or vertical, is a label's leave to run past its box, so
// such a label is not judged unless it has a line limit (Text::maxLines):
// then it is judged on that alone, and a text that needs more lines than
// the limit at the label's width warns. An input field's own text, which
// scrolls, is never judged. A label is laid out again only when its text,
// settings or rectangle changed since it was last judged.
//
// The report keeps its work: what each label was judged on, by its
// handle's slot, and one layout it lays every changed label out in, so
// once every label has been judged once a changed text costs no new
// storage (unless it is longer than any text its label had before).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Text;

class TextFitReport final : public WorldService {
 public:
  explicit TextFitReport(World&) {}

  // Text::Draw hands every label it draws to the current world's report.
  void Judge(const Text& label);
  // Text::Awake tells of every label made: its place in the judged list is
  // made then, so a label first drawn in play (a popup's) grows nothing.
  void LabelMade(const Text& label);

 private:
  // What a label was last judged on, by its handle's slot (a new object in
  // the slot has another generation and is judged afresh).
  struct Judged {
    uint32_t generation = 0;
    std::string text;
    TextSettings settings;
    Vec2 size;
    bool warned = false;
  };
  std::vector<Judged> judged_;  // by slot
  TextLayout layout_;           // the last judged layout, reused
};

}  // namespace engine
