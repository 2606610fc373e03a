// The pieces panels are built from: which of them take the touches meant
// for what lies behind, a selectable cell's frame and covers, an input
// field with its hint, and the layout steps of columns and cell strips.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ui/PanelColours.h"
#include "ui/PanelLayout.h"
#include "ui/PanelParts.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

// The canvas is the 540 x 960 screen: canvas point (0, 0) is pixel (270, 480).
constexpr Vec2 kCentre{270, 480};

// Adds click counting and draw-list lookups to the shared canvas world. A test builds parts under
// root(), runs a frame so they reach the draw list, then reads rectangles and order from it or
// taps a screen point. The clicks counter is shared by every listener a test adds, so TapAt works
// with differences.
class PanelPartsTest : public popup_toast_test::PopupToastTest {
 protected:
  // A button of `size` at the screen centre that counts its clicks.
  engine::Button* CountingButton(engine::Transform* parent, Vec2 size) {
    engine::Button* button = engine::NewButton("Behind", parent, size, {}, engine::Color::White(), "", 20);
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }
  // Returns the clicks this tap added, including any that arrive in the two frames after it, so a
  // test can tap several times without resetting the counter.
  int TapAt(Vec2 at) {
    const int before = clicks;
    app.Tap(at);
    app.RunFrames(2);
    return clicks - before;
  }
  // A missing record is reported by name and yields an empty rectangle, so the test goes on to a
  // failed comparison instead of following a null pointer. ASSERT_NE cannot be used here, as it
  // needs a function returning void.
  Rect Drawn(const std::string& name) {
    const engine::DrawRecord* record = app.drawList().Find(name);
    EXPECT_NE(record, nullptr) << name << " is not drawn";
    return record ? record->screenRect : Rect{};
  }
  // Names in the order of the draw list, back to front: a later name is painted over an earlier
  // one.
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (const engine::DrawRecord& record : app.drawList().items) names.push_back(record.name);
    return names;
  }

  int clicks = 0;
};

// Compares within a hundredth of a pixel, since layout sums are floats.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// --- what takes touches -------------------------------------------------------

struct Cover {
  // Becomes part of the test's name, so it must be unique among the covers and hold just letters,
  // digits or underscores.
  const char* what;
  std::function<void(engine::Transform*)> make;
  // 0 if the cover keeps the tap, 1 if the button behind it receives the tap.
  int clicksBehind;
};

// Joins the click helpers with a parameter, so that one test body serves all the covers.
class CoverOverAButton : public PanelPartsTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(CoverOverAButton, APanelKeepsTheTapAndAPictureOrCaptionPassesItOn) {
  // The button is made first, so the cover, a later sibling, lies over it. At 300 x 300 the cover
  // hides the whole 200 x 200 button, and a tap at the centre has to go through it.
  CountingButton(root(), {200, 200});
  GetParam().make(root());
  app.RunFrame();
  EXPECT_EQ(TapAt(kCentre), GetParam().clicksBehind);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverOverAButton,
    ::testing::Values(
        Cover{"panel", [](engine::Transform* at) { PanelParts::NewPanel("Cover", at, {300, 300}, {}, PanelColours::kPanel); }, 0},
        Cover{"picture",
              [](engine::Transform* at) { PanelParts::NewPicture("Cover", at, {300, 300}, {}, PanelColours::kPanel); }, 1},
        Cover{"caption",
              [](engine::Transform* at) {
                // The text is filled in here so that there are glyphs over the button while the
                // tap passes.
                PanelParts::NewCaption("Cover", at, {300, 300}, {}, 20)->text = "over the button";
              },
              1}),
    [](const auto& info) { return std::string(info.param.what); });

// --- a selectable cell ----------------------------------------------------------

TEST_F(PanelPartsTest, ACellsFrameLiesBehindItsContentAndItsCoversOverItWhileTapsStillReachTheCell) {
  constexpr Vec2 kCell{150, 170};
  GameObject* cell = engine::NewUIObject("Cell", root(), kCell);
  // The order of the calls sets the order of drawing: frame first, then the icon, then the covers.
  // Adding the frame after the icon would risk putting it on top of the content.
  GameObject* frame = PanelParts::AddSelectFrame(*cell, kCell, PanelColours::kCell);
  cell->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
  PanelParts::NewPicture("Icon", cell->transform(), {100, 100}, {}, engine::Color::White());
  const PanelParts::CellCovers covers = PanelParts::AddCellCovers(*cell, kCell, {30, 30}, {55, 65});
  app.RunFrame();

  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Cell", "Select", "Icon", "Lock", "InUse"}));
  EXPECT_EQ(frame->name(), "Select");
  // The frame reaches 4 pixels beyond the cell on each side: half of 150 is 75, plus 4 gives 79,
  // and half of 170 is 85, plus 4 gives 89.
  ExpectRect(Drawn("Select"), {270 - 79, 480 - 89, 158, 178});
  ExpectRect(Drawn("Lock"), {270 - 75, 480 - 85, 150, 170});
  // The 30 x 30 dot is centred at offset (55, 65) from the cell's centre, so its corner is at
  // (310, 530).
  ExpectRect(Drawn("InUse"), {270 + 55 - 15, 480 + 65 - 15, 30, 30});
  // The cell itself is drawn in the colour that was handed to AddSelectFrame.
  EXPECT_EQ(app.drawList().Find("Cell")->color, PanelColours::kCell);

  EXPECT_EQ(TapAt(kCentre), 1) << "a tap on the lock cover";
  // This point lies under both the dot and the lock cover, so both have to let the tap through.
  EXPECT_EQ(TapAt({270 + 55, 480 + 65}), 1) << "a tap on the in-use dot";
  // The covers are switched by activity: once inactive they leave the draw list, and the frame and
  // icon stay as they were.
  covers.lock->SetActive(false);
  covers.inUse->SetActive(false);
  app.RunFrame();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Cell", "Select", "Icon"}));
}

// --- input fields ----------------------------------------------------------------

class InputFieldAlignment : public PanelPartsTest, public ::testing::WithParamInterface<engine::TextAnchor> {};

TEST_P(InputFieldAlignment, TheHintShowsInTheTextsPlaceOnlyWhileTheFieldIsEmpty) {
  // The field's centre is at y = 480 + 100 = 580. Its text is 380 wide in a field of 400, which
  // leaves 10 pixels at either side.
  engine::InputField* field = PanelParts::NewInputField("Name", root(), {400, 60}, {0, 100}, 380, 26, GetParam());
  engine::Text* hint = PanelParts::AddPlaceholder(*field, "Your name", 22);
  app.RunFrame();
  // Fatal, because the next line follows the pointer.
  ASSERT_NE(app.drawList().Find("Placeholder"), nullptr);
  EXPECT_EQ(app.drawList().Find("Placeholder")->text, "Your name");
  // Half of 380 is 190 and half of 60 is 30, so the corner is at (80, 550). The typed text is
  // checked against the same rectangle below, so the words do not jump when the hint gives way.
  ExpectRect(Drawn("Placeholder"), {270 - 190, 580 - 30, 380, 60});
  EXPECT_EQ(hint->alignment, GetParam());
  EXPECT_EQ(app.drawList().Find("Name")->color, PanelColours::kField);

  field->set_text("Ada");
  app.RunFrame();
  // The hint must leave the draw list altogether; otherwise it would be painted together with the
  // typed text.
  EXPECT_EQ(app.drawList().Find("Placeholder"), nullptr);
  ASSERT_NE(app.drawList().Find("Text"), nullptr);
  EXPECT_EQ(app.drawList().Find("Text")->text, "Ada");
  ExpectRect(Drawn("Text"), {270 - 190, 580 - 30, 380, 60});
  EXPECT_EQ(field->textComponent->alignment, GetParam());
  EXPECT_EQ(field->textComponent->color, PanelColours::kDarkText);

  field->set_text("");
  app.RunFrame();
  EXPECT_NE(app.drawList().Find("Placeholder"), nullptr) << "the hint comes back once the field is emptied";
}

// No name function is given, so the two cases are named by their index, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Alignments, InputFieldAlignment,
                         ::testing::Values(engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleCenter));

TEST_F(PanelPartsTest, AFieldsTextLetsTheTapThroughToTheField) {
  // The 380 wide text is centred in the field, so a tap at the centre falls within the text's
  // rectangle. If the text took the touch, the field would not get focus.
  engine::InputField* field = PanelParts::NewInputField("Name", root(), {400, 60}, {}, 380, 26);
  app.RunFrame();
  app.Tap(kCentre);
  app.RunFrames(2);
  EXPECT_TRUE(field->isFocused());
}

// --- layout steps -------------------------------------------------------------

TEST_F(PanelPartsTest, AnArrangedColumnGivesEachChildTheSizeItPrefersSpacedApart) {
  GameObject* column = engine::NewUIObject("Column", root(), {200, 300});
  PanelLayout::Arrange<engine::VerticalLayoutGroup>(*column, 5, engine::TextAnchor::UpperCenter);
  // Made at other sizes: the column sizes them.
  GameObject* wide = PanelParts::NewPicture("Wide", column->transform(), {10, 10}, {}, engine::Color::White())->gameObject();
  GameObject* small = PanelParts::NewPicture("Small", column->transform(), {10, 10}, {}, engine::Color::White())->gameObject();
  // The preferred sizes must win over the 10 x 10 the pictures were made with, each child keeping
  // its own width instead of the column's 200.
  PanelLayout::Prefer(*wide, {100, 40});
  PanelLayout::Prefer(*small, {60, 20});
  app.RunFrames(2);

  // Screen y grows upwards, so the column's top edge is its centre plus half its height, 630. The
  // wide child fills 590 to 630, and after a gap of 5 the small one fills 565 to 585.
  const float top = 480 + 150;
  ExpectRect(Drawn("Wide"), {270 - 50, top - 40, 100, 40});
  ExpectRect(Drawn("Small"), {270 - 30, top - 40 - 5 - 20, 60, 20});
}

TEST_F(PanelPartsTest, ACellStripSetsCellsSideBySideAtTheirOwnSizes) {
  // Three cells of 150 and two gaps of 10 take 470 of the 520, so a centred or stretched row would
  // be noticed.
  GameObject* strip = engine::NewUIObject("Strip", root(), {520, 200});
  PanelLayout::MakeCellStrip(*strip, 10);
  for (const char* name : {"A", "B", "C"})
    PanelParts::NewPicture(name, strip->transform(), {150, 170}, {}, engine::Color::White());
  app.RunFrames(2);

  const Rect a = Drawn("A"), b = Drawn("B"), c = Drawn("C");
  EXPECT_NEAR(a.x, 270 - 260, 0.01f) << "the row starts at the strip's left edge";
  // One cell plus one gap, 150 + 10, which puts the cells at x = 10, 170 and 330.
  EXPECT_NEAR(b.x - a.x, 160, 0.01f);
  EXPECT_NEAR(c.x - b.x, 160, 0.01f);
  for (const Rect& cell : {a, b, c}) {
    EXPECT_NEAR(cell.width, 150, 0.01f);
    EXPECT_NEAR(cell.height, 170, 0.01f) << "no cell is stretched to the strip's height";
  }
}

}  // namespace
