// The fit report of a world that asks for one: a label that loses text is
// named once however often it draws; a label is judged at its own size, so
// one drawn smaller for a while is not; Overflow labels are judged only on
// a line limit they have, and an input field's own text never.
#include "UiTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitReport.h"

namespace ui_test {
namespace {

constexpr const char* kLong = "Win on normal without a miss, or with more than five perfect hits";

// One label setup and the exact warnings it must cause, in order. An empty list means the label
// must not be reported.
struct FitCase {
  const char* what;
  // Builds the label under the canvas; it then draws for 20 frames, each
  // frame after `eachFrame` (when given) ran with the frame's number.
  std::function<Text*(Transform* canvas)> build;
  // Runs before its frame is drawn, so a change made for frame 0 is already in the first text
  // judged.
  std::function<void(Text& label, int frame)> eachFrame;
  std::vector<std::string> warnings;
};

Text* Label(Transform* canvas, Vec2 size, const char* text, int fontSize) {
  // The name becomes part of the path in the warning: under "Canvas" it reads Canvas/Label.
  return NewLabel("Label", canvas, size, {}, text, fontSize);
}

// The long text in a 290 x 36 box at 18, allowed down to `minSize`: only a
// size under 16 fits it.
Text* BestFitLabel(Transform* canvas, int minSize) {
  Text* label = Label(canvas, {290, 36}, kLong, 18);
  label->resizeTextForBestFit = true;
  // A minimum of 8 lets the text shrink until it fits. A minimum of 16 stops too early, and text
  // is still lost at the smallest size allowed.
  label->resizeTextMinSize = minSize;
  label->resizeTextMaxSize = 18;
  return label;
}

TEST(TextFitReport, NamesEachLabelThatLosesTextOnceAndNoOther) {
  // The warning quotes the label's text as written, tags the object's path before it, and shows a
  // line break as \n.
  const std::string lost = "text does not fit its box: Canvas/Label: \"" + std::string(kLong) + "\"";
  const std::vector<FitCase> cases{
      {"a label that fits", [](Transform* c) { return Label(c, {400, 80}, "Win Song One three times", 26); }, {}, {}},
      {"a label that loses its second line", [](Transform* c) { return Label(c, {290, 36}, kLong, 18); }, {}, {lost}},
      {"a line break written on one line",
       [](Transform* c) { return Label(c, {290, 30}, "Reward:\nNew hero", 20); },
       {},
       {"text does not fit its box: Canvas/Label: \"Reward:\\nNew hero\""}},
      {"a lost text that changes is still named once",
       [](Transform* c) { return Label(c, {290, 36}, kLong, 18); },
       [](Text& label, int frame) { label.text = std::string(kLong) + " " + std::to_string(frame); },
       {"text does not fit its box: Canvas/Label: \"" + std::string(kLong) + " 0\""}},
      {"a changing text is judged again each time it changes",
       [](Transform* c) { return Label(c, {400, 40}, "Combo 0", 26); },
       [](Text& label, int frame) {
         // The long text is there for frame 12 only. The short texts before it fit, so a label
         // judged just once, at its first draw, would never be reported.
         label.text = frame == 12 ? std::string(kLong) : "Combo " + std::to_string(frame);
       },
       {"text does not fit its box: Canvas/Label: \"" + std::string(kLong) + "\""}},
      {"shrinking under a scale tween",
       [](Transform* c) { return Label(c, {400, 40}, "Win Song One three times", 26); },
       [](Text& label, int frame) {
         // Falls from 1 at frame 0 to 1 - 0.045 * 19 = 0.145 at frame 19. The box and font size
         // stay the same, so the label still fits by its own measure.
         const float scale = 1 - 0.045f * static_cast<float>(frame);
         label.transform()->set_localScale({scale, scale, 1});
       },
       {}},
      {"vertical Overflow",
       [](Transform* c) {
         Text* label = Label(c, {290, 36}, kLong, 18);
         // Lines past the box are still drawn, so the small height loses nothing.
         label->verticalOverflow = VerticalWrapMode::Overflow;
         return label;
       },
       {},
       {}},
      {"vertical Overflow within its line limit",
       [](Transform* c) {
         Text* label = Label(c, {290, 36}, kLong, 18);
         label->verticalOverflow = VerticalWrapMode::Overflow;
         // Four lines are enough for this text at this width, so the limit cuts nothing off.
         label->maxLines = 4;
         return label;
       },
       {},
       {}},
      {"vertical Overflow beyond its line limit",
       [](Transform* c) {
         Text* label = Label(c, {290, 36}, kLong, 18);
         label->verticalOverflow = VerticalWrapMode::Overflow;
         // The text needs more than one line here, so the limit drops the rest even though the box
         // height does not matter.
         label->maxLines = 1;
         return label;
       },
       {},
       {lost}},
      {"horizontal Overflow",
       [](Transform* c) {
         Text* label = Label(c, {100, 30}, kLong, 18);
         // The text runs on past the 100 units of width instead of wrapping into lines the box
         // cannot hold.
         label->horizontalOverflow = HorizontalWrapMode::Overflow;
         return label;
       },
       {},
       {}},
      {"an input field's own text",
       [](Transform* c) {
         auto* field = NewUIObject("Field", c, {200, 40})->AddComponent<InputField>();
         Text* label = NewLabel("Text", field->transform(), {200, 40}, {}, "", 24);
         field->textComponent = label;
         // Far too long for a 200 x 40 field, so the silence comes from the label being the
         // field's text and not from a fit.
         field->set_text(std::string(kLong) + " " + kLong);
         return label;
       },
       {},
       {}},
      {"best fit with a size that fits", [](Transform* c) { return BestFitLabel(c, 8); }, {}, {}},
      {"best fit with no size that fits", [](Transform* c) { return BestFitLabel(c, 16); }, {}, {lost}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, so neither the log nor the memory of labels already named
    // carries over.
    engine::testing::HeadlessEngine engine;
    // Asking for the service is what turns the report on, so it comes before the first frame.
    engine.world().Service<TextFitReport>();
    Canvas* canvas = NewCanvas("Canvas");
    Text* label = c.build(canvas->transform());
    for (int frame = 0; frame < 20; ++frame) {
      if (c.eachFrame) c.eachFrame(*label, frame);
      engine.RunFrame();
    }
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine.logs().lines())
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    // Compares the whole list, so a repeated warning or one about something else fails as well as
    // a missing one.
    EXPECT_EQ(warnings, c.warnings);
  }
}

TEST(TextFitReport, AWorldThatAsksForNoneJudgesNothing) {
  engine::testing::HeadlessEngine engine;
  Canvas* canvas = NewCanvas("Canvas");
  Label(canvas->transform(), {290, 36}, kLong, 18);
  engine.RunFrames(3);
  // The same label is reported in the case table. Here only the request for the service is left
  // out.
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning), 0);
}

TEST(TextFitReport, EachLabelObjectIsNamedOnItsOwn) {
  engine::testing::HeadlessEngine engine;
  engine.world().Service<TextFitReport>();
  Canvas* canvas = NewCanvas("Canvas");
  GameObject* row = NewUIObject("Row", canvas->transform(), {300, 100});
  Label(row->transform(), {290, 36}, kLong, 18);
  engine.RunFrame();
  // The copy is made after the original was drawn and named. It has the same text and size, so a
  // report that remembered texts instead of objects would stay silent about it.
  Instantiate(*row, canvas->transform());
  engine.RunFrames(3);
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning, "text does not fit its box: Canvas/Row/Label:"), 1);
  // The copied row is called "Row(Clone)", which tells the two paths apart. Each count stays 1
  // over the three further frames.
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning, "text does not fit its box: Canvas/Row(Clone)/Label:"), 1);
}

}  // namespace
}  // namespace ui_test
