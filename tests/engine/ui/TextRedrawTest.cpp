// A label keeps its laid-out text from frame to frame: whatever changes
// between frames must show in the next one exactly as if the label had been
// drawn that way from the start.
#include "UiTestSupport.h"

#include <functional>
#include <vector>

#include "engine/ui/Text.h"

namespace ui_test {
namespace {

struct LabelState {
  std::string text = "Rhythm <color=#ffcc00>Battle</color> go";
  int fontSize = 24;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  Vec2 size{200, 70};
};

void Apply(const LabelState& state, Text& label) {
  label.text = state.text;
  label.fontSize = state.fontSize;
  label.color = state.color;
  label.alignment = state.alignment;
  label.supportRichText = state.richText;
  label.rectTransform()->set_sizeDelta(state.size);
}

// The pixels of a label drawn as `first`, then (when given) changed to `then`
// and drawn again.
std::vector<uint8_t> Drawn(const LabelState& first, const LabelState* then = nullptr) {
  engine::testing::HeadlessEngine engine;
  Canvas* canvas = NewCanvas("Canvas");
  Text* label = NewUIObject("Label", canvas->transform(), first.size)->AddComponent<Text>();
  Apply(first, *label);
  engine.RunFrame();
  if (then) {
    Apply(*then, *label);
    engine.RunFrame();
  }
  std::vector<uint8_t> pixels;
  EXPECT_TRUE(Renderer::Get().ReadPixelsInto(pixels));
  return pixels;
}

struct Change {
  const char* what;
  std::function<void(LabelState&)> apply;
};

TEST(TextRedraw, AChangedLabelDrawsAsIfDrawnThatWayFirst) {
  const Change changes[] = {
      {"text", [](LabelState& s) { s.text = "Battle <color=#ffcc00>Rhythm</color> go"; }},
      {"colour", [](LabelState& s) { s.color = Color{0.2f, 0.9f, 0.3f, 1}; }},
      {"font size", [](LabelState& s) { s.fontSize = 30; }},
      {"alignment", [](LabelState& s) { s.alignment = TextAnchor::LowerRight; }},
      {"rich text off", [](LabelState& s) { s.richText = false; }},
      {"box size", [](LabelState& s) { s.size = {120, 90}; }},  // wraps differently
  };
  const LabelState before;
  const std::vector<uint8_t> unchanged = Drawn(before);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    LabelState after = before;
    change.apply(after);
    const std::vector<uint8_t> fresh = Drawn(after);
    EXPECT_NE(fresh, unchanged);  // the change shows at all
    EXPECT_EQ(Drawn(before, &after), fresh);
  }
}

}  // namespace
}  // namespace ui_test
