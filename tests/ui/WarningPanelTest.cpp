// The warning panel: opening, replacing the text while open, and a locker's
// rich text drawn as lines and colours.
#include <gtest/gtest.h>

#include <string>

#include "PopupToastTestSupport.h"
#include "engine/render/Renderer.h"
#include "ui/SomethingWentWrong.h"

using engine::GameObject;

namespace {

// Sits on the panel's own object and counts how often it is disabled. A panel that closed and
// reopened within one call would look open afterwards, but the count would give it away.
class CountDisables : public engine::Component {
  ENGINE_COMPONENT(CountDisables)
 public:
  int disables = 0;
  void OnDisable() override { ++disables; }
};

class WarningPanelTest : public popup_toast_test::PopupToastTest {
 protected:
  SomethingWentWrong* panel = nullptr;
  CountDisables* closes = nullptr;

  void SetUp() override {
    PopupToastTest::SetUp();
    GameObject* go = UiObject("Warning", root(), {520, 500});
    engine::Text* label = Label("Content", go->transform());
    label->rectTransform()->set_sizeDelta({500, 400});
    label->fontSize = 24;
    // Lets a long text run past the label's height, so that no line is cut from the draw record.
    label->verticalOverflow = engine::VerticalWrapMode::Overflow;
    panel = go->AddComponent<SomethingWentWrong>();
    panel->txtContent = label;
    closes = go->AddComponent<CountDisables>();
    go->SetActive(false);  // as the layout starts it
    // Switching the object off above has itself been counted, so the count starts again at zero
    // for the test.
    closes->disables = 0;
  }
};

TEST_F(WarningPanelTest, ShowWarningOpensAndReplacesTheTextWithoutClosing) {
  // An empty message still opens the panel.
  panel->ShowWarning("");
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->txtContent->text, "");

  panel->ShowWarning("Could not load the leaderboard, please try again later!");
  EXPECT_EQ(panel->txtContent->text, "Could not load the leaderboard, please try again later!");
  EXPECT_EQ(closes->disables, 0) << "an open panel only takes the new text";

  panel->Hide();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Hiding leaves the last text in place; only the next ShowWarning replaces it.
  EXPECT_EQ(panel->txtContent->text, "Could not load the leaderboard, please try again later!");
}

TEST_F(WarningPanelTest, ALockersTextDrawsSeveralLinesAndItsColourTagWithoutTags) {
  const std::string text =
      "Clear Week 2 in STORY MODE to unlock.\n----------------\n<color=#3ACB00>Battle a friend on one "
      "screen</color>";
  panel->ShowWarning(text);
  app.RunFrame();
  const engine::DrawRecord* drawn = engine::Renderer::Get().lastFrame().FindText("Clear Week 2");
  ASSERT_NE(drawn, nullptr);
  // The line breaks stay and both halves of the colour tag are gone from the drawn text.
  EXPECT_EQ(drawn->text,
            "Clear Week 2 in STORY MODE to unlock.\n----------------\nBattle a friend on one screen");
  EXPECT_EQ(drawn->text.find('<'), std::string::npos);
  bool green = false;
  for (const engine::TextRun& run : drawn->runs) {
    if (run.text.find("Battle a friend") == std::string::npos) continue;
    green = true;
    // The tag's hex pairs become fractions: 3A is 58 / 255 = 0.227 and CB is 203 / 255 = 0.796.
    EXPECT_NEAR(run.color.r, 0x3A / 255.0f, 0.01f);
    EXPECT_NEAR(run.color.g, 0xCB / 255.0f, 0.01f);
    EXPECT_NEAR(run.color.b, 0, 0.01f);
  }
  // Without this flag the loop would pass unnoticed if no run held the tagged words.
  EXPECT_TRUE(green) << "the tagged run is drawn in its colour";
}

}  // namespace
